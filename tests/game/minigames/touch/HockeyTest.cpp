// Pofo Hockey: the grab box, the computer's paddle, goals both ways, the reset after a goal,
// revives, and a puck that never leaves the table however hard the paddle sweeps.
#include <gtest/gtest.h>

#include <cmath>

#include "TouchGameFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/EconomySystem.h"
#include "game/minigames/games/duel/CourtMath.h"
#include "game/minigames/games/hockey/HockeyPieces.h"
#include "game/minigames/games/hockey/HockeyScene.h"

namespace minigametest {
namespace {

struct HockeyScene : TouchGameFixture {
    void SetUp() override {
        TouchGameFixture::SetUp();
        Prefs::SetInt("TwoPlayers" + std::to_string(kHockeyId), 0);  // one player
        OpenRealGame(kHockeyId);
        Seconds(0.5);  // the puck grows in
        ASSERT_NE(HockeyPuck::instance, nullptr);
    }
    static HockeyPuck& Puck() { return *HockeyPuck::instance; }
    static HockeyPlayer& Paddle() { return *HockeyPlayer::instance; }
    static Vec2 PuckAt() { return Puck().body->position(); }
    static void Send(Vec2 at, Vec2 velocity) {
        Puck().transform().SetPosition({at.x, at.y, 0});
        Puck().body->SetPosition(at);
        Puck().body->SetVelocity(velocity);
    }
    static Vec2 Screen(Vec2 world) { return CourtMath::WorldToScreen(world); }
};

TEST_F(HockeyScene, OnlyAPressStrictlyInsideThePaddleGrabsIt) {
    const Vec2 start = Paddle().position();
    // On the box's edge: outside. Then sliding over the paddle changes nothing.
    InputInjector::TouchDown(0, Screen({start.x + Paddle().playerSize.x + 0.01f, start.y}));
    Frame();
    for (int i = 1; i <= 10; ++i) {
        InputInjector::TouchMove(0, Screen({start.x + 0.8f - 0.3f * float(i), start.y + 0.1f * float(i)}));
        Frame();
    }
    EXPECT_NEAR(Paddle().position().x, start.x, 1e-3f);
    EXPECT_NEAR(Paddle().position().y, start.y, 1e-3f);
    InputInjector::TouchUp(0, Screen(start));
    Frame();
    // Inside: it follows the finger through the solver, up to its half's edge only.
    InputInjector::TouchDown(0, Screen({start.x + 0.3f, start.y}));
    Frame();
    InputInjector::TouchMove(0, Screen({-2.f, -3.f}));
    Seconds(0.5);
    EXPECT_NEAR(Paddle().position().x, -2.f, 0.05f);
    EXPECT_NEAR(Paddle().position().y, -3.f, 0.05f);
    InputInjector::TouchMove(0, Screen({-2.f, 5.f}));
    Seconds(0.5);
    EXPECT_NEAR(Paddle().position().y, -0.7f, 0.05f);
    InputInjector::TouchUp(0, Screen({-2.f, 5.f}));
    Frames(2);
    EXPECT_NEAR(Paddle().body->velocity().y, 0.f, 1e-4f) << "a released paddle stops";
}

TEST_F(HockeyScene, TheComputerGuardsItsLineWhileThePuckIsAwayAndChasesItAtHome) {
    HockeyAi& ai = *HockeyAi::instance;
    Send({2.f, -3.f}, {0, 0});
    Seconds(0.3);
    EXPECT_FLOAT_EQ(ai.targetPosition.y, ai.startingPosition.y);
    EXPECT_NEAR(ai.targetPosition.x, 2.f + ai.offsetXFromTarget, 1e-4f);
    EXPECT_LE(std::fabs(ai.offsetXFromTarget), 1.f);
    // Exactly on the half line counts as the computer's half: it goes for the puck.
    Send({1.f, 0.f}, {0, 0});
    Frames(2);
    EXPECT_NEAR(ai.targetPosition.x, 1.f, 1e-3f);
    EXPECT_NEAR(ai.targetPosition.y, ai.bounds.min.y, 1e-3f);
    EXPECT_TRUE(ai.isFirstTimeInOpponentsHalf);
}

TEST_F(HockeyScene, AGoalScoresOnceAndThePuckComesBackWhileConcedingEndsTheGame) {
    Send({0.f, 6.5f}, {0.f, 25.f});
    Frames(10);
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(Puck().hasAnotated);
    // Touching the goal again during the reset scores nothing.
    Send({0.f, 7.9f}, {0.f, 5.f});
    Frames(5);
    EXPECT_EQ(Score(), 1);
    Seconds(0.5);
    EXPECT_FALSE(Puck().gameObject().activeInHierarchy());
    Seconds(2.0);
    ASSERT_TRUE(Puck().gameObject().activeInHierarchy());
    EXPECT_NEAR(PuckAt().x, Puck().home.x, 0.05f);
    EXPECT_NEAR(PuckAt().y, Puck().home.y, 0.05f);
    EXPECT_FALSE(Puck().hasAnotated);

    Send({0.f, -6.7f}, {0.f, -25.f});  // under the paddle, heading for its goal
    Frames(20);
    ASSERT_TRUE(Over());
    EXPECT_EQ(Score(), 1);
    // A revive puts the puck back in play at the centre, still.
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    EXPECT_FALSE(Over());
    EXPECT_TRUE(Puck().gameObject().activeInHierarchy());
    EXPECT_NEAR(PuckAt().y, Puck().home.y, 0.05f);
    EXPECT_NEAR(std::hypot(Puck().body->velocity().x, Puck().body->velocity().y), 0.f, 0.5f);
}

TEST_F(HockeyScene, ThePuckStaysOnTheTableThroughAHundredFastSweeps) {
    const Vec2 start = Paddle().position();
    InputInjector::TouchDown(0, Screen(start));
    Frame();
    float worst = 0, closest = 100;
    for (int sweep = 0; sweep < 100 && !Over(); ++sweep) {
        // Put the puck in the way now and then, so the paddle slams into it at full speed.
        if (sweep % 5 == 0) Send({0.f, -3.f}, {0.f, 0.f});
        const float x = sweep % 2 ? 4.5f : -4.5f;
        for (int f = 1; f <= 3; ++f) {
            InputInjector::TouchMove(0, Screen({-x + 2.f * x * float(f) / 3.f, -3.f}));
            Frame();
            const Vec2 p = PuckAt();
            worst = std::max({worst, std::fabs(p.x) - 4.8f, std::fabs(p.y) - 8.4f});
            const Vec2 q = Paddle().position();
            closest = std::min(closest, std::hypot(p.x - q.x, p.y - q.y));
            const Vec2 v = Paddle().body->velocity();
            ASSERT_LE(std::hypot(v.x, v.y), HockeyPlayer::kMaxSpeed + 0.01f);
        }
    }
    InputInjector::TouchUp(0, Screen({0, -3}));
    Frame();
    EXPECT_LE(worst, 0.01f) << "the puck's centre left the rink";
    EXPECT_EQ(Puck().escapes, 0);
    // The paddle (radius 0.7) pushes the puck (radius 0.45) and never runs over it.
    EXPECT_GT(closest, 1.05f);
    EXPECT_LT(closest, 1.3f) << "the sweeps should meet the puck";
}

TEST_F(HockeyScene, APuckOffTheTableOrPinnedInTheFarHalfIsPutBack) {
    Send({20.f, 0.f}, {0.f, 0.f});
    Frames(3);
    EXPECT_EQ(Puck().escapes, 1);
    EXPECT_NEAR(PuckAt().y, Puck().home.y, 0.05f);
    // Resting in the computer's half for three seconds.
    HockeyAi::instance->SetEnabled(false);
    HockeyAi::instance->body->SetVelocity({0, 0});
    Send({-3.f, 3.f}, {0.f, 0.f});
    Seconds(2.5);
    EXPECT_EQ(Puck().unstuck, 0);
    Seconds(1.0);
    EXPECT_EQ(Puck().unstuck, 1);
    EXPECT_NEAR(PuckAt().y, Puck().home.y, 0.05f);
}

}  // namespace
}  // namespace minigametest
