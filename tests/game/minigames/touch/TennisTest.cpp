// Pofo Tennis: steady moves, the ball's flight, waiting timer and bounces, grabbing only from a
// press on the racket, the computer's side, and two players split by screen half.
#include <gtest/gtest.h>

#include <cmath>

#include "TouchGameFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EconomySystem.h"
#include "game/minigames/games/duel/CourtMath.h"
#include "game/minigames/games/tennis/TennisBall.h"
#include "game/minigames/games/tennis/TennisRackets.h"
#include "game/minigames/games/tennis/TennisScene.h"

namespace minigametest {
namespace {

TEST(CourtMath, MoveTowardsStopsOnTheTarget) {
    struct Case {
        Vec2 from, to;
        float step;
        Vec2 expected;
    } cases[] = {
        {{0, 0}, {3, 4}, 1, {0.6f, 0.8f}},
        {{0, 0}, {3, 4}, 5, {3, 4}},
        {{0, 0}, {3, 4}, 100, {3, 4}},  // a long step lands on the target, never past it
        {{1, 1}, {1, 1}, 2, {1, 1}},
        {{0, 0}, {3, 4}, 0, {0, 0}},
        {{0, 0}, {3, 4}, -1, {0, 0}},
    };
    for (const Case& c : cases) {
        const Vec2 p = CourtMath::MoveTowards(c.from, c.to, c.step);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.step;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.step;
    }
}

struct TennisScene : TouchGameFixture {
    void Open(bool onePlayer) {
        // The mode is saved per scene, read as the scene builds.
        Prefs::SetInt("TwoPlayers" + std::to_string(kTennisId), onePlayer ? 0 : 1);
        OpenRealGame(kTennisId);
        ASSERT_NE(TennisBall::instance, nullptr);
    }
    static TennisBall& Ball() { return *TennisBall::instance; }
    static TennisRacket& Bottom() { return *TennisRacket::instance; }
    static TennisRacket& Top() { return *TennisRacket::top; }
    static void Put(TennisRacket& r, Vec2 at) { r.transform().SetPosition({at.x, at.y, 0}); }
    // Runs until the ball comes to the player and waits at its point.
    static void UntilWaitingAtPlayer() {
        for (int i = 0; i < 600 && !(Ball().waiting() && !Ball().moveToEnemy); ++i) Frame();
        ASSERT_TRUE(Ball().waiting() && !Ball().moveToEnemy);
    }
};

TEST_F(TennisScene, AWaitingBallLosesAfterASecondUnlessTheRacketMeetsIt) {
    Open(true);
    Put(Bottom(), {-9, -9});  // out of the way
    UntilWaitingAtPlayer();
    Seconds(0.95);
    EXPECT_FALSE(Over());
    EXPECT_LT(Ball().timeToDie, 0.1f);
    EXPECT_GT(Ball().sprite->color.g, 0.f);
    EXPECT_LT(Ball().sprite->color.g, 0.2f) << "a waiting ball turns red";
    // Met just in time: returned, scored, and the game speeds up.
    Put(Bottom(), Ball().PlayerTargetPos());
    Frames(2);
    EXPECT_EQ(Score(), 1);
    EXPECT_TRUE(Ball().moveToEnemy);
    EXPECT_FLOAT_EQ(Ball().timeToDie, 1.f);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4f);
    // Touching it again on its way out is no second return.
    Frames(3);
    Put(Bottom(), {Ball().transform().position().x, Ball().transform().position().y});
    Frames(2);
    EXPECT_EQ(Score(), 1);

    Put(Bottom(), {-9, -9});
    UntilWaitingAtPlayer();
    Seconds(1.1);
    EXPECT_TRUE(Over());
    EXPECT_FALSE(Ball().gameObject().activeInHierarchy());
    // A revive sends the ball back to the opponent.
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(2);
    EXPECT_FALSE(Over());
    EXPECT_TRUE(Ball().gameObject().activeInHierarchy());
    EXPECT_TRUE(Ball().moveToEnemy);
}

TEST_F(TennisScene, TheBallFliesStraightToItsPointWithoutOvershootingAndShrinksWithDistance) {
    Open(true);
    Put(Bottom(), {-9, -9});
    Top().hitSize = {0, 0};
    Ball().speed = 500.f;  // several court lengths per step
    Frames(2);             // at least one physics step
    const Vec3 p = Ball().transform().position();
    EXPECT_FLOAT_EQ(p.x, Ball().EnemyTargetPos().x);
    EXPECT_FLOAT_EQ(p.y, Ball().EnemyTargetPos().y);
    Frame();
    EXPECT_NEAR(Ball().transform().localScale().x, Ball().scaleInEnemy, 1e-5f);
}

TEST_F(TennisScene, OnlyAPressThatStartsOnTheRacketDragsIt) {
    Open(true);
    const Vec2 start = Bottom().position();
    // A press beside the racket, then a slide across it: nothing moves.
    const Vec2 beside = CourtMath::WorldToScreen({start.x + 2.5f, start.y});
    InputInjector::TouchDown(0, beside);
    Frame();
    InputInjector::TouchMove(0, CourtMath::WorldToScreen(start));
    Frame();
    InputInjector::TouchMove(0, CourtMath::WorldToScreen({start.x - 2, start.y + 1}));
    Frame();
    InputInjector::TouchUp(0, CourtMath::WorldToScreen({start.x - 2, start.y + 1}));
    Frame();
    EXPECT_NEAR(Bottom().position().x, start.x, 1e-4f);
    EXPECT_NEAR(Bottom().position().y, start.y, 1e-4f);
    // A press on its edge keeps that grip; the racket never crosses the net line.
    const Vec2 grip{start.x + 0.5f, start.y + 0.4f};
    InputInjector::TouchDown(0, CourtMath::WorldToScreen(grip));
    Frame();
    InputInjector::TouchMove(0, CourtMath::WorldToScreen({grip.x - 2, grip.y - 1}));
    Frame();
    EXPECT_NEAR(Bottom().position().x, start.x - 2, 0.02f);
    EXPECT_NEAR(Bottom().position().y, start.y - 1, 0.02f);
    InputInjector::TouchMove(0, CourtMath::WorldToScreen({grip.x, 6}));
    Frame();
    EXPECT_FLOAT_EQ(Bottom().position().y, -0.45f);
    InputInjector::TouchUp(0, CourtMath::WorldToScreen({grip.x, 6}));
    Frame();
}

TEST_F(TennisScene, AnOpponentThatCannotReachTheBallStillReturnsItAfterASecond) {
    Open(true);
    Put(Bottom(), {-9, -9});
    Top().hitSize = {0, 0};  // it never meets the ball
    for (int i = 0; i < 600 && !Ball().waiting(); ++i) Frame();
    ASSERT_TRUE(Ball().waiting() && Ball().moveToEnemy);
    Seconds(0.9);
    EXPECT_TRUE(Ball().moveToEnemy);
    Seconds(0.2);
    EXPECT_FALSE(Ball().moveToEnemy);
    EXPECT_FALSE(Over());
}

TEST_F(TennisScene, TwoPlayersDragTheirOwnHalvesAndTheTopEndLosesToo) {
    Open(false);
    ASSERT_TRUE(Ball().twoPlayers);
    const Vec2 top = Top().position(), bottom = Bottom().position();
    // A finger on the top racket moves only the top racket.
    InputInjector::TouchDown(1, CourtMath::WorldToScreen(top));
    InputInjector::TouchDown(2, CourtMath::WorldToScreen(bottom));
    Frame();
    InputInjector::TouchMove(1, CourtMath::WorldToScreen({top.x + 1.5f, top.y + 0.5f}));
    InputInjector::TouchMove(2, CourtMath::WorldToScreen({bottom.x - 1.f, bottom.y}));
    Frame();
    EXPECT_NEAR(Top().position().x, top.x + 1.5f, 0.02f);
    EXPECT_NEAR(Top().position().y, top.y + 0.5f, 0.02f);
    EXPECT_NEAR(Bottom().position().x, bottom.x - 1.f, 0.02f);
    InputInjector::TouchUp(1, CourtMath::WorldToScreen({top.x + 1.5f, top.y + 0.5f}));
    InputInjector::TouchUp(2, CourtMath::WorldToScreen({bottom.x - 1.f, bottom.y}));
    Frame();
    // A touch exactly on the middle line belongs to neither side.
    EXPECT_FALSE(CourtGrip::Read(CourtHalf::Top).held);
    InputInjector::TouchDown(3, {540, float(Screen::height()) / 2});
    Frame();
    EXPECT_FALSE(CourtGrip::Read(CourtHalf::Top).held);
    EXPECT_FALSE(CourtGrip::Read(CourtHalf::Bottom).held);
    EXPECT_TRUE(CourtGrip::Read(CourtHalf::Any).held);
    InputInjector::TouchUp(3, {540, float(Screen::height()) / 2});
    Frame();

    // Nobody at the top: the ball waits there and the game is lost.
    Put(Top(), {-9, 9});
    for (int i = 0; i < 600 && !Ball().waiting(); ++i) Frame();
    ASSERT_TRUE(Ball().waiting() && Ball().moveToEnemy);
    Seconds(1.1);
    EXPECT_TRUE(Over());
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace minigametest
