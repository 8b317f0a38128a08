// Companions in the real game, headless: buying the cat crate in the garden, opening it with a
// tap, the reveal and claiming, the companion following Pofo to the next room, and a crate
// bought before a crash lying in the room again after the restart.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace {

const char* kClock = "--clock 2025-06-15T10:00:00";

// A named Pofo in the garden with coins, past the loading screen and the day's roulette.
const char* kArrive = R"(console pref set-string playerName Pofito
advance 5
tap Canvas/Roulette/Panel/Card/Close
advance 0.5
console pref set-int Money 2000
console room go 0
advance 1
)";

// The crate lies on the garden's left spot (2.6 units left of the middle, feet 5.6 units below
// it): a finger on its middle, in canvas units from the bottom left.
const char* kTapCrate = "touch down 250 560\ntouch up\n";

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

bool Has(const std::string& line, const std::string& part) { return line.find(part) != std::string::npos; }

TEST(CompanionScenario, TheCatCrateIsBoughtOpenedClaimedAndTheCompanionFollowsPofo) {
    auto dir = TempDir("companion-crate");
    auto r = RunPofo(dir, std::string(kArrive) + R"(
tap Canvas/PlayMode/RoomUI/Room0/PetEntry0/PetShopButton
advance 0.5
tap Canvas/PetShop/Panel/Offers/Cat/Buy
advance 1
expect money == 1500
expect crate buy Cat == disabled Cat coins=1500
console lootbox
)" + kTapCrate + R"(advance 3
console lootbox
advance 3.5
console lootbox
tap Canvas/Lootbox/Panel/NewButtons/Claim
advance 0.5
console companions
console companion
console room go 1
advance 0.4
console companion
advance 1.6
console companion
kill
restart
advance 6
console companions
console companion
quit
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto boxes = Lines(r.out, "crate=");
    ASSERT_EQ(boxes.size(), 3u) << r.out;
    EXPECT_TRUE(Has(boxes[0], "crate=Cat@room0 pending=Cat phase=closed")) << boxes[0];
    EXPECT_TRUE(Has(boxes[1], "crate=none pending=Cat phase=shuffling rarity=hidden name=hidden")) << boxes[1];
    // The reveal: the rarity in its colour and the companion's own name.
    const std::string& shown = boxes[2];
    EXPECT_TRUE(Has(shown, "phase=choosing")) << shown;
    struct Rarity {
        const char* text;
        const char* colour;
    } rarities[] = {{"\"Comun\"", "1.000,1.000,1.000"}, {"\"Raro\"", "0.000,1.000,1.000"}, {"\"Epico\"", "0.000,1.000,0.000"},
                    {"\"Legendario\"", "1.000,0.922,0.016"}};
    int matched = 0;
    for (const Rarity& k : rarities) matched += Has(shown, std::string("rarity=") + k.text + " colour=" + k.colour);
    EXPECT_EQ(matched, 1) << shown;
    EXPECT_FALSE(Has(shown, "name=\"\"")) << shown;
    const std::string winner = shown.substr(shown.find("winner=") + 7, shown.find(' ', shown.find("winner=")) - shown.find("winner=") - 7);

    auto owned = Lines(r.out, "owned=");
    ASSERT_EQ(owned.size(), 2u) << r.out;
    EXPECT_TRUE(Has(owned[0], "owned=1 [" + winner + "] equipped=" + winner + " species=Cat")) << owned[0];
    EXPECT_EQ(owned[1], owned[0]);  // kept across the crash

    auto pet = Lines(r.out, "shown=");
    ASSERT_EQ(pet.size(), 4u) << r.out;
    EXPECT_TRUE(Has(pet[0], "shown=1 room=0 spot=left")) << pet[0];
    EXPECT_TRUE(Has(pet[0], "running=0 facing=right look=" + winner)) << pet[0];
    // 0.4 s after Pofo moved right: still at the garden's middle, walking, facing the way it goes.
    EXPECT_TRUE(Has(pet[1], "room=1 spot=between x=-32.40")) << pet[1];
    EXPECT_TRUE(Has(pet[1], "running=1 facing=right")) << pet[1];
    // 2 s after: idle at the trophy room's left spot, at that room's height (lower than the garden's).
    EXPECT_TRUE(Has(pet[2], "room=1 spot=left x=-24.20 y=-6.40")) << pet[2];
    EXPECT_TRUE(Has(pet[2], "running=0 facing=right")) << pet[2];
    EXPECT_TRUE(Has(pet[3], "shown=1 ")) << pet[3];
    EXPECT_TRUE(Has(pet[3], "look=" + winner)) << pet[3];
}

TEST(CompanionScenario, ACrateBoughtBeforeACrashIsBackAfterTheRestartAndStillOpens) {
    auto dir = TempDir("companion-pending");
    auto r = RunPofo(dir, std::string(kArrive) + R"(
expect crate buy Dog == bought Dog coins=1400
advance 1
kill
restart
advance 6
console room go 0
advance 1
expect money == 1400
console lootbox
console companion
)" + kTapCrate + R"(advance 0.5
console lootbox
quit
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    auto boxes = Lines(r.out, "crate=");
    ASSERT_EQ(boxes.size(), 2u) << r.out;
    EXPECT_TRUE(Has(boxes[0], "crate=Dog@room0 pending=Dog phase=closed")) << boxes[0];
    EXPECT_TRUE(Has(boxes[1], "crate=none pending=Dog phase=dropping")) << boxes[1];
    auto pet = Lines(r.out, "shown=");
    ASSERT_EQ(pet.size(), 1u);
    EXPECT_TRUE(Has(pet[0], "shown=0")) << pet[0];
}

}  // namespace
