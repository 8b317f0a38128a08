// Pofo Climb in its real scene: the jump reaches the next row, platforms scored on their
// first touch only, jumping up through a platform, the kill zone under the camera, and a
// revive above the last green platform.
#include "TapGamesFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/climb/ClimbBot.h"
#include "game/minigames/games/climb/ClimbScene.h"
#include "game/minigames/games/climb/DoodleJumpController.h"
#include "game/minigames/games/climb/Platform.h"
#include "game/minigames/games/climb/PlatformSpawner.h"

namespace minigametest {
namespace {

struct Climb : TapGame {
    DoodleJumpController* pofo = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kClimbId, "PofoClimb", BuildClimbScene);
        pofo = DoodleJumpController::instance;
        ASSERT_NE(pofo, nullptr);
    }
    int Score() const { return GameplayStats::instance->score; }
    // Only one platform out, right under Pofo's x at a height.
    Platform& Only(float y, PlatformType type = PlatformType::Green) {
        PlatformSpawner::instance->canSpawn = false;
        PlatformSpawner::instance->itemPool.ReturnAllItemsToPool();
        auto* p = static_cast<Platform*>(PlatformSpawner::instance->itemPool.GetItem(0));
        EXPECT_NE(p, nullptr);
        p->SetType(type);
        p->transform().SetPosition({pofo->transform().position().x, y, 0});
        return *p;
    }
};

TEST_F(Climb, AJumpClearsTheNextRowWithRoomToSpare) {
    const float reach = 10.f * 10.f / (2.f * -pofo->gravity);
    EXPECT_LT(PlatformSpawner::distanceBetweenObjects, reach * 0.9f);
    // Bounce once and measure the apex of the feet.
    ASSERT_TRUE(RunUntil([this] { return pofo->VerticalSpeed() > 5; }, 3));
    const float from = pofo->Feet();
    float apex = from;
    for (int i = 0; i < 120; ++i) {
        Frame();
        apex = std::max(apex, pofo->Feet());
    }
    EXPECT_GT(apex - from, PlatformSpawner::distanceBetweenObjects + 0.5f);
}

TEST_F(Climb, APlatformScoresOnItsFirstTouchAndIsJumpedThroughFromBelow) {
    const float y = pofo->transform().position().y;
    // One a little above: Pofo rises through it (it is not on yet), then lands on it.
    Platform& above = Only(y + 1.5f);
    pofo->rb->SetVelocity({0, 10});
    Frame();
    EXPECT_FALSE(above.hasActivated);
    ASSERT_TRUE(RunUntil([&] { return above.hasGivenPoint; }, 3));
    EXPECT_TRUE(above.hasActivated);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);
    EXPECT_NEAR(pofo->lastPlatformPos.y, above.transform().position().y, 1e-3);
    // More bounces on it score nothing more.
    int bounces = 0;
    for (int i = 0; i < 4 * 60; ++i) {
        const bool rising = pofo->VerticalSpeed() > 5;
        Frame();
        bounces += !rising && pofo->VerticalSpeed() > 5;
    }
    EXPECT_GE(bounces, 1);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(Phase(), "none");
    // Left bouncing there, the bar clock ends the game.
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 95));
    EXPECT_LE(TimeToGameOverBar::instance->secs, 0.f);
}

TEST_F(Climb, FallingUnderTheCameraEndsTheGameAndAReviveLandsAboveTheLastGreen) {
    const float cameraY = pofo->playerCamera->transform().position().y;
    // Knocked under the view, as a missed jump leaves it.
    pofo->rb->SetPosition({0, cameraY - pofo->playerCamera->orthographicSize - 0.3f});
    pofo->rb->SetVelocity({0, -5});
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 2));
    EXPECT_GT(pofo->transform().position().y, cameraY - pofo->playerCamera->orthographicSize - 2.f);  // not falling forever
    const engine::Vec3 last = pofo->lastPlatformPos;
    Revive();
    EXPECT_EQ(Phase(), "none");
    EXPECT_NEAR(pofo->transform().position().y, last.y + 3.f, 0.3f);
    EXPECT_NEAR(Time::timeScale(), 1.f, 1e-6);
    // It lands on that platform again (put back for it) and bounces on.
    EXPECT_TRUE(RunUntil([this] { return pofo->VerticalSpeed() > 5; }, 3));
    EXPECT_EQ(Phase(), "none");
    EXPECT_TRUE(BotScores<ClimbBot>(5, 40));
}

}  // namespace
}  // namespace minigametest
