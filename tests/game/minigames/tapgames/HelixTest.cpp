// Helix Pofo in its real scene: pieces read by angle, the drag and key turns, bounces, deadly
// pieces and the shield, a point per ring with the ramp on every tenth, the idle clock, and
// a revive that lifts the ball over a plain ring.
#include "TapGamesFixture.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/helix/HelixBall.h"
#include "game/minigames/games/helix/HelixJumpController.h"
#include "game/minigames/games/helix/HelixPlatform.h"
#include "game/minigames/games/helix/HelixPlatformSp.h"
#include "game/minigames/games/helix/HelixScene.h"

namespace minigametest {
namespace {

struct Helix : TapGame {
    HelixBall* ball = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kHelixId, "HelixPofo", BuildHelixScene);
        ball = HelixBall::instance;
        ASSERT_NE(ball, nullptr);
    }
    HelixPlatform& Below() { return *HelixPlatformSp::instance->RingBelow(ball->transform().position().y - HelixBall::kRadius + 0.01f); }
    // Every piece of the ring below the ball set to one type.
    HelixPlatform& SetBelow(PieceType type) {
        HelixPlatform& ring = Below();
        for (auto& p : ring.pieces) p.type = type;
        return ring;
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Helix, PiecesAreReadByAngleAndAScreenWideDragTurnsTheTowerOnce) {
    HelixPlatform& ring = Below();
    ring.angle = 40;
    HelixPlatform::towerAngle = 20;
    for (auto& p : ring.pieces) p.type = PieceType::Safe;
    ring.pieces[7].type = PieceType::Hole;  // 60 + 7 x 30 .. 60 + 8 x 30: 270 to 300
    struct Case {
        float world;
        PieceType type;
    } cases[] = {{270.5f, PieceType::Hole}, {299.5f, PieceType::Hole}, {300.5f, PieceType::Safe}, {269.5f, PieceType::Safe},
                 {270.5f + 720.f, PieceType::Hole}};
    for (const Case& c : cases) EXPECT_EQ(ring.PieceAt(c.world), c.type) << c.world;
    EXPECT_NEAR(ring.PieceCenter(7), 285.f, 1e-3);
    // A drag from the left edge to the right one.
    const float before = HelixPlatform::towerAngle;
    InputInjector::TouchDown(3, {0, 900});
    Frame();
    for (int i = 1; i <= 10; ++i) {
        InputInjector::TouchMove(3, {108.f * float(i), 900});
        Frame();
    }
    InputInjector::TouchUp(3, {1080, 900});
    Frame();
    EXPECT_NEAR(HelixPlatform::towerAngle - before, -360.f, 1e-2);
    InputInjector::PressKey("right");
    Seconds(0.5);
    InputInjector::ReleaseKey("right");
    Frame();
    EXPECT_NEAR(HelixPlatform::towerAngle - before, -360.f + 240.f * 0.5f, 10.f);
}

TEST_F(Helix, SafeBouncesHolesScoreOnceAndEveryTenthPointRamps) {
    SetBelow(PieceType::Safe);
    ASSERT_TRUE(RunUntil([this] { return ball->velocity > 0; }, 2));
    EXPECT_NEAR(ball->velocity, ball->jumpForce, 0.5f);
    EXPECT_EQ(Score(), 0);
    GameplayStats::instance->AddScore(8);
    for (int ring = 0; ring < 3; ++ring) {
        HelixPlatform& hole = SetBelow(PieceType::Hole);
        const float y = hole.transform().position().y;
        ASSERT_TRUE(RunUntil([&] { return ball->transform().position().y < y - 1.f; }, 3));
        EXPECT_TRUE(hole.givenPoint);
    }
    EXPECT_EQ(Score(), 11);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);  // only the tenth point ramped
}

TEST_F(Helix, ADeadlyPieceEndsTheGameUnlessAShieldBreaksTheRing) {
    ball->Shield();
    HelixPlatform& first = SetBelow(PieceType::Deadly);
    ASSERT_TRUE(RunUntil([&] { return !first.gameObject().activeSelf(); }, 3));
    EXPECT_FALSE(ball->hasShield);
    EXPECT_FALSE(ball->dead());
    SetBelow(PieceType::Deadly);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 3));
    EXPECT_TRUE(ball->dead());
}

TEST_F(Helix, ALonelyBounceEndsByTheClockAndAReviveLiftsTheBallOverAPlainRing) {
    SetBelow(PieceType::Safe);
    // Left alone it bounces on one ring until the bar clock runs out.
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 95));
    EXPECT_LE(TimeToGameOverBar::instance->secs, 0.f);
    HelixPlatform& last = *ball->currentPlatform;
    const float y = ball->transform().position().y;
    Revive();
    EXPECT_EQ(Phase(), "none");
    EXPECT_NEAR(ball->transform().position().y, y + 2.f, 0.3f);
    int holes = 0;
    for (auto& p : last.pieces) {
        EXPECT_NE(p.type, PieceType::Deadly);
        holes += p.type == PieceType::Hole;
    }
    EXPECT_EQ(holes, 1);
    Seconds(2);
    EXPECT_GT(TimeToGameOverBar::instance->secs, 85.f);  // a full clock again
    EXPECT_EQ(Phase(), "none");
}

}  // namespace
}  // namespace minigametest
