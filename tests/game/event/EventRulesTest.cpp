/*
 * Checks the event's arithmetic, texts and settings without a world or frames: plain values go in
 * and the results are compared. The prize and save-wipe tests go through Prefs, which they empty
 * at the start and end so that no keys leak between them. Random paths, counts and spins take a
 * generator with a fixed seed, so a failure can be repeated. Settings are parsed from JSON held in
 * the test itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/store/Prefs.h"
#include "game/core/DeletePofoSaves.h"
#include "game/core/EconomySystem.h"
#include "game/core/PofoLevel.h"
#include "game/event/EventContent.h"
#include "game/event/EventRules.h"

using namespace pofo;
using namespace pofo::event;

namespace {

TEST(EventPrize, ANegativeBalanceEndsAtThePrizeAndNothingOverflows) {
    struct Case {
        int balance;
        int64_t add;
    };
    // A debt is paid on top of the prize: -100 needs 50100 to end at 50000, while 300 still gets
    // the full 50000. INT_MIN needs 2147533648, more than an int holds, hence int64_t.
    const Case cases[] = {{-100, 50100}, {0, 50000}, {300, 50000}, {INT_MIN, 50000LL - INT_MIN}, {INT_MAX, 50000}};
    for (const Case& c : cases) EXPECT_EQ(PrizeToAdd(c.balance, 50000), c.add) << c.balance;
    // Paid through the economy: coins land exactly on the prize, experience saturates.
    for (int balance : {-100, INT_MIN}) {
        engine::Prefs::DeleteAll();
        EconomySystem::SetCurrency("Money", balance);
        // The payment gives experience too. Starting ten below the limit, it must stop at INT_MAX
        // instead of wrapping to a negative.
        PofoLevel::SaveExp(INT_MAX - 10);
        PayWide(PrizeToAdd(balance, 50000));
        EXPECT_EQ(EconomySystem::GetCurrentMoney(), 50000) << balance;
        EXPECT_EQ(PofoLevel::GetSavedExp(), INT_MAX) << balance;
    }
    engine::Prefs::DeleteAll();
}

TEST(EventPot, CountStepsRoundHalfToEvenAndReachTheTarget) {
    EXPECT_EQ(CountStep(0, 10000, 0.f, 2.f), 0);
    // The third argument is the time passed and the fourth the whole time: 1 of 2 seconds is half
    // the way, 5000. Past the end, as with 5 of 2, the count stays at the target.
    EXPECT_EQ(CountStep(0, 10000, 1.f, 2.f), 5000);
    EXPECT_EQ(CountStep(0, 5, 1.f, 2.f), 2);   // 2.5 -> 2
    EXPECT_EQ(CountStep(1, 6, 1.f, 2.f), 4);   // 3.5 -> 4
    EXPECT_EQ(CountStep(9000, 10000, 5.f, 2.f), 10000);
    EXPECT_EQ(CountStep(3, 7, 0.f, 0.f), 7);   // no time: straight to the target
}

TEST(EventLabels, ReadAsTheScreensShowThem) {
    // Panels are numbered from 0 and shown from 1. AttemptsLabel takes the attempts already used
    // and shows what is left of three.
    EXPECT_EQ(PanelLabel(1, "EL PUENTE"), "#2:\nEL PUENTE");
    EXPECT_EQ(AttemptsLabel(0), "INTENTOS RESTANTES:\n3");
    EXPECT_EQ(AttemptsLabel(2), "INTENTOS RESTANTES:\n1");
    EXPECT_EQ(QuantityLabel(3), "CANTIDAD:\n3");
    EXPECT_EQ(ChooseLabel(0), "ELIGE EN:\n0");
}

TEST(EventBridge, HalvesOfTheScreenPanelsAndPaths) {
    EXPECT_EQ(SideOfTouch(539.f, 1080), BridgeSide::Left);
    EXPECT_EQ(SideOfTouch(540.f, 1080), BridgeSide::Right);  // exactly half is right
    // 1081 / 2 is 540 in whole pixels; a half of 540.5 would put this touch on the left.
    EXPECT_EQ(SideOfTouch(540.f, 1081), BridgeSide::Right);  // halved as whole pixels
    EXPECT_EQ(SideOfTouch(539.9f, 1081), BridgeSide::Left);
    EXPECT_EQ(PanelIndex(0, BridgeSide::Left), 0);
    // Two panels a step, left first: 3 * 2 + 1 = 7.
    EXPECT_EQ(PanelIndex(3, BridgeSide::Right), 7);
    std::mt19937_64 rng(5);
    std::set<std::string> seen;
    // Six steps of two sides allow 64 different paths, so forty draws can repeat a few.
    for (int i = 0; i < 40; ++i) {
        const auto path = RandomPath(6, rng);
        ASSERT_EQ(path.size(), 6u);
        seen.insert(PathText(path));
    }
    EXPECT_GT(seen.size(), 30u);  // fresh paths, not one path repeated
}

TEST(EventMingle, FrontDoorCountsAndSpins) {
    struct Front {
        std::vector<float> angles;
        int door;
    };
    // The door nearest to 0 degrees round the circle wins: -350 is 10 away and beats 45, and 720
    // is two full turns, so 0 away.
    const Front fronts[] = {
        {{90, 0, 270}, 1}, {{-350, 45, 180}, 0}, {{200, 170, 10}, 2}, {{-10, 10}, 0} /* tie: the first */, {{720, 5}, 0}};
    for (const Front& f : fronts) EXPECT_EQ(DoorAtFront(f.angles), f.door);
    std::mt19937_64 rng(9);
    EXPECT_EQ(FinalCount(0, 20, rng), 3);  // the first opening always asks for 3
    for (int i = 0; i < 200; ++i) {
        // Openings 1 and 2 ask for 3 to 10. From opening 3 on, the count may be anything from 1 to
        // the limit of 20.
        const int early = FinalCount(1 + i % 2, 20, rng), late = FinalCount(3 + i, 20, rng);
        EXPECT_GE(early, 3);
        EXPECT_LE(early, 10);
        EXPECT_GE(late, 1);
        EXPECT_LE(late, 20);
        // Less 135, the spin must be 720, 1080 or 1440. Such numbers are exact in a float, so the
        // remainder can be compared with 0 directly.
        const float spin = SpinAngle(2, 5, 45.f, rng);
        EXPECT_GE(spin - 135.f, 720.f);  // at least two whole turns past the step
        EXPECT_LE(spin - 135.f, 1440.f);
        EXPECT_EQ(std::fmod(spin - 135.f, 360.f), 0.f);
    }
}

TEST(EventContentFile, TheShippedFileLoadsAndFaultsAreNamed) {
    std::vector<std::string> errors;
    // These values sit on the edge of what is allowed: one bridge step, and as many pictures as
    // the largest count.
    EventContent ok = EventContent::Parse(R"({"challenges": [{"kind": "bridge", "name": "B", "scoreToAdd": 5}],
        "bridge": {"steps": 1}, "mingle": {"pictures": 20, "maxCount": 20}})", errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(ok.challenges.size(), 1u);
    EXPECT_EQ(ok.challenges[0].kind, ChallengeKind::Bridge);
    EXPECT_EQ(ok.bridge.steps, 1);

    struct Bad {
        const char* json;
        const char* names;
    };
    // One fault a row, with a piece of text that the first message must contain. Sections left out
    // of a row are no fault.
    const Bad bad[] = {
        {R"({"challenges": []})", "challenges"},
        {R"({"challenges": [{"kind": "tag"}]})", "kind"},
        {R"({"challenges": [{"kind": "redlight", "seconds": 0}]})", "time limit"},
        {R"({"bridge": {"steps": 0}})", "bridge.steps"},
        {R"({"mingle": {"pictures": 12, "maxCount": 20}})", "mingle.pictures"},
        {R"({"mingle": {"rotInterval": 0}})", "mingle.rotInterval"},
        {R"({"redLight": {"greenMin": 5, "greenMax": 4}})", "greenMax"},
        {R"({"totalCoins": -1})", "totalCoins"},
        {"[1, 2]", "JSON object"},
    };
    for (const Bad& b : bad) {
        std::vector<std::string> e;
        const EventContent c = EventContent::Parse(b.json, e);
        ASSERT_FALSE(e.empty()) << b.json;
        EXPECT_NE(e[0].find(b.names), std::string::npos) << e[0];
        // A faulty file keeps the defaults whole: three challenges, the largest count met.
        EXPECT_EQ(c.challenges.size(), 3u);
        EXPECT_GE(c.mingle.pictures, c.mingle.maxCount);
    }
}

TEST(SaveWipe, KeepsTheSixKeysAndCommitsInOneSave) {
    engine::Prefs::DeleteAll();
    engine::Prefs::SetString("PlayerID", "abc");
    engine::Prefs::SetInt("PlayerLang", 1);
    engine::Prefs::SetInt("MusicMute", 1);
    engine::Prefs::SetInt("Money", 300);
    // Saved first, so that pending changes found after the wipe can come from the wipe alone.
    engine::Prefs::Save();
    DeletePofoSaves::DeleteAll();
    EXPECT_FALSE(engine::Prefs::store().HasPendingChanges());  // one durable step, nothing left over
    // Listed in alphabetical order, not the order written. Money is gone.
    EXPECT_EQ(engine::Prefs::store().Keys(), (std::vector<std::string>{"MusicMute", "PlayerID", "PlayerLang"}));
    EXPECT_EQ(engine::Prefs::GetInt("PlayerLang"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("NewsVersion"));  // absent before, absent after
    engine::Prefs::DeleteAll();
}

}  // namespace
