// The physics minigames in the real game, headless: each played through the input queue by
// script touches and by its bot, with a look at the screen mid-play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>
#include <string>

#include "MinigameScript.h"

using namespace minigamescript;

namespace {

TEST(MinigamesTwoScenario, MergeFourDropsAtOneSpotMakeALevelThreeAndTheCooldownEatsADoubleRelease) {
    auto dir = TempDir("merge-drops");
    const std::string shot = (std::filesystem::path(dir) / "merge.png").string();
    // The 1.5 s between drops outlast the cooldown, so all four count. Two drops merge into a
    // level two, the other two into another, and these into one level three: three merges and a
    // score of 3. The last two releases have no advance between them, so the second falls within
    // the cooldown.
    auto r = RunPofo(dir, EnterAndPlay(13) + R"(
expect minigame state == score=0 clock=1.00 over=0 panel=playing
touch down 600 900
touch up
advance 1.5
touch down 600 900
touch up
advance 1.5
touch down 600 900
touch up
advance 1.5
touch down 600 900
touch up
advance 3
expect minigame state == score=3 clock=1.00 over=0 panel=playing
console merge
touch down 300 900
touch up
touch down 300 900
touch up
advance 0.2
console merge
screenshot )" + shot + "\n", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The space after the 3 keeps a longer list or number from matching.
    EXPECT_NE(r.out.find("plays=4 creatures=1 levels=3 "), std::string::npos) << r.out;
    EXPECT_EQ(Field(r.out, "plays"), 5) << r.out;  // two releases within 0.5 s: one drop
    // A size limit rather than a check that the file exists, so an empty or nearly empty picture
    // fails too.
    EXPECT_TRUE(std::filesystem::file_size(shot) > 10000);
}

TEST(MinigamesTwoScenario, TheMergeBotPlaysToTheEndAndTheResultsPayTheScoreOverTheRatio) {
    auto dir = TempDir("merge-bot");
    // The money is printed before the minigame is entered, to have a starting amount. Play is not
    // tapped: the bot gets from the start menu into the game by itself.
    auto r = RunPofo(dir, "console money\n" + OpenMinigame(13) + R"(
console bot merge
advance 330
console minigame state
console money
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("panel=results"), std::string::npos) << r.out;
    const double score = Field(r.out, "score");
    EXPECT_GE(score, 50) << r.out;
    // The two money lines: before and after; merge.json pays one coin per two points.
    const std::vector<int> amounts = Amounts(r.out);
    // With a single amount front and back would be the same element, and an empty vector has
    // neither.
    ASSERT_GE(amounts.size(), 2u) << r.out;
    // Half a coin is rounded up: a score of 51 gives 25.5 and pays 26.
    EXPECT_EQ(amounts.back() - amounts.front(), int(std::ceil(score / 2.0))) << r.out;
}

}  // namespace

namespace {

// The parameter is the minigame's id. It is also part of each temp folder's name, so the two runs
// of a test never share saved data.
struct DriveScenario : ::testing::TestWithParam<int> {};

TEST_P(DriveScenario, HoldingTheRightHalfDrivesOnScoresAndMovesTheRoad) {
    const int id = GetParam();
    auto dir = TempDir("drive-hold-" + std::to_string(id));
    const std::string shot = (std::filesystem::path(dir) / "drive.png").string();
    // The finger goes down once and is not lifted, so the hold lasts the full 30 s, with the
    // picture taken after 8.
    auto r = RunPofo(dir, EnterAndPlay(id) + R"(
expect minigame state == score=0 clock=1.00 over=0 panel=playing
touch down 1700 500
advance 8
screenshot )" + shot + R"(
advance 22
console drive
console minigame state
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Lower limits, since one test serves two vehicles that need not get equally far.
    EXPECT_GE(Field(r.out, "moved"), 2) << r.out;
    EXPECT_GE(Field(r.out, "score"), 1) << r.out;
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST_P(DriveScenario, NinetyTwoSecondsWithoutInputRunOutTheClockAndAFlipEndsTheGameUntilARevive) {
    const int id = GetParam();
    auto dir = TempDir("drive-idle-" + std::to_string(id));
    // The clock must run out between 88 s and 92 s. Left alone, the revive offer then gives way to
    // the results within 6 s.
    auto r = RunPofo(dir, EnterAndPlay(id) + R"(
advance 88
expect minigame state == score=0 clock=1.00 over=0 panel=playing
advance 4
expect minigame state == score=0 clock=1.00 over=1 panel=revive
advance 6
expect minigame state == score=0 clock=1.00 over=1 panel=results
)", OfflineClock());
    // The script's expect lines do all the checking in this run, so its outcome rests on the exit
    // code.
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;

    // The second game gets a folder of its own, so nothing saved by the first can change it.
    auto dir2 = TempDir("drive-flip-" + std::to_string(id));
    auto f = RunPofo(dir2, EnterAndPlay(id) + R"(
console skippers add 1
console drive flip
advance 2
expect minigame state == score=0 clock=1.00 over=1 panel=revive
tap MinigameCanvas/GameOver/MoreTime/Card/Revive
advance 0.5
expect minigame state == score=0 clock=1.00 over=0 panel=playing
console drive
touch down 1700 500
advance 3
touch up
console drive
)", OfflineClock());
    ASSERT_EQ(f.exitCode, 0) << f.err << f.out;
    // Upright after the revive, and still on its wheels after driving on.
    std::regex tilt("tilt=(-?[0-9]+)");
    // Counts the matches, because a loop over no match at all would pass without checking
    // anything.
    int seen = 0;
    // The sign is dropped, so leaning forwards and backwards are held to the same 45.
    for (auto it = std::sregex_iterator(f.out.begin(), f.out.end(), tilt); it != std::sregex_iterator(); ++it, ++seen)
        EXPECT_LT(std::abs(std::stoi((*it)[1])), 45) << f.out;
    // One tilt from each console drive line: right after the revive and after 3 s of driving.
    EXPECT_EQ(seen, 2) << f.out;
}

TEST_P(DriveScenario, TheBotScoresWithTheFixedSeed) {
    const int id = GetParam();
    auto dir = TempDir("drive-bot-" + std::to_string(id));
    // Every id other than 8 gets the moto bot, so a further vehicle needs a case here as well as a
    // value in the list below.
    auto r = RunPofo(dir, OpenMinigame(id) + "console bot " + (id == 8 ? "car" : "moto") +
                              "\nadvance 30\nconsole drive\nconsole minigame state\n",
                     OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_GE(Field(r.out, "score"), 3) << r.out;
    EXPECT_GE(Field(r.out, "moved"), 2) << r.out;
}

// Each TEST_P above runs once for id 8 and once for id 16.
INSTANTIATE_TEST_SUITE_P(CarAndMoto, DriveScenario, ::testing::Values(8, 16));

}  // namespace

namespace {

// The stick sits at (200, 200) on the landscape canvas, 120 units to a full pull.
const char* kStickPull = R"(
touch down 200 200
touch move 170 170
touch move 127.6 127.6
advance 0.3
touch up
)";

TEST(MinigamesTwoScenario, AngryAPullOnTheHutKnocksTheTargetDownScoresAndLoadsTheNextLevel) {
    auto dir = TempDir("angry-pull");
    const std::string shot = (std::filesystem::path(dir) / "angry.png").string();
    // Level 0 is chosen by hand because the pull is aimed at its target. The stick moves 72.4
    // units left and as many down, a length of 102.4, or about 85% of a full pull, and the shot
    // flies the opposite way, up and to the right.
    auto r = RunPofo(dir, EnterAndPlay(15) + R"(
console angry level 0
advance 0.5
)" + std::string(kStickPull) + R"(
advance 1
screenshot )" + shot + R"(
advance 15
console angry
console minigame state
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(Field(r.out, "cleared"), 1) << r.out;
    EXPECT_EQ(Field(r.out, "score"), 1) << r.out;
    EXPECT_EQ(Field(r.out, "launched"), 0) << r.out;  // the next level's sling is loaded
    // Three shots again: the one spent on the cleared level does not count against the next.
    EXPECT_EQ(Field(r.out, "shots"), 3) << r.out;
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

TEST(MinigamesTwoScenario, AngryAForwardPushDoesNotShootAndThreeWastedShotsEndTheGameWithin45Seconds) {
    auto dir = TempDir("angry-waste");
    // Forward: nothing leaves the sling. Then three lobs into the grass in front of it.
    std::string script = EnterAndPlay(15) + R"(
console angry level 0
advance 0.5
touch down 200 200
touch move 260 200
touch move 310 200
advance 0.3
touch up
advance 0.5
console angry
)";
    // Each pull ends 30 units left and 108 up, about 112 of the 120, so the shot goes steeply
    // down. A round takes 14.3 s, and three of them with the half second before come to 43.4 s.
    for (int i = 0; i < 3; ++i)
        script += "touch down 200 200\ntouch move 185 240\ntouch move 170 308\nadvance 0.3\ntouch up\nadvance 14\n";
    script += "console minigame state\n";
    auto r = RunPofo(dir, script, OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Printed after the forward push of 110 units, nearly a full pull: all three shots are still
    // there and nothing has been launched.
    EXPECT_NE(r.out.find("shots=3 targets=1 downed=0 launched=0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("over=1"), std::string::npos) << r.out;  // 0.5 + 3 x 14.3 < 45 s after the first pull
}

TEST(MinigamesTwoScenario, TheAngryBotClearsLevelsWithTheFixedSeed) {
    auto dir = TempDir("angry-bot");
    auto r = RunPofo(dir, OpenMinigame(15) + R"(
console bot angry
advance 60
console angry
console minigame state
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // One level is enough, as the test is about the bot being able to clear any at all within its
    // minute.
    EXPECT_GE(Field(r.out, "score"), 1) << r.out;
}

}  // namespace
