// Pofo Space in its real scene: hold to rise, the fences as bounds, size pickups taken once
// and timed, asteroids that score once or end the game, and a revive back in the middle.
#include "TapGamesFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/space/ShipController.h"
#include "game/minigames/games/space/SpaceBot.h"
#include "game/minigames/games/space/SpaceScene.h"
#include "game/minigames/games/space/SpaceSpawner.h"
#include "game/minigames/games/tapkit/PassGate.h"

namespace minigametest {
namespace {

struct Space : TapGame {
    ShipController* ship = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kSpaceId, "PofoSpace", BuildSpaceScene);
        ship = ShipController::instance;
        ASSERT_NE(ship, nullptr);
        ClearField<SpaceSpawner>();
    }
    PoolableObject& Ahead(int variation, float distance, float dy = 0) {
        const Vec3 p = ship->transform().position();
        return Place<PoolableObject, SpaceSpawner>(variation, {p.x + distance, p.y + dy, 0});
    }
    // Holds the ship at its height: no pull either way.
    void Float() {
        ship->gravity = 0;
        ship->rb->SetVelocity({ship->horizontalSpeed, 0});
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Space, HoldingRisesLettingGoFallsAndTheFencesEndTheGame) {
    const float v0 = ship->rb->velocity().y;
    HoldField(true);
    Seconds(0.3);
    EXPECT_NEAR(ship->rb->velocity().y, v0 + 20.f * 0.3f, 1.f);  // pushed up as hard as gravity pulls
    EXPECT_TRUE(ship->holding);
    const float v1 = ship->rb->velocity().y;
    HoldField(false);
    Seconds(0.5);
    EXPECT_NEAR(ship->rb->velocity().y, v1 - 20.f * 0.5f, 1.f);
    // Let go for good: it sinks through the bottom fence and the game is over.
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 3));
    EXPECT_TRUE(ship->dead());
    EXPECT_LT(ship->transform().position().y, ship->minY);
}

TEST_F(Space, ASizePickupIsTakenOnceAndShrinksTheShipForFourRealSeconds) {
    Float();
    PoolableObject& pickup = Ahead(SpaceSpawner::kPickup, 1.5f);
    ASSERT_TRUE(RunUntil([&] { return !pickup.gameObject().activeSelf(); }, 2));
    Seconds(0.5);
    EXPECT_NEAR(ship->transform().localScale().x, ShipController::kMiniSize, 0.02f);
    EXPECT_EQ(SpaceSpawner::instance->itemPool.outCount(), 0);  // back in its pool
    EXPECT_EQ(Score(), 0);
    Seconds(3.0);
    EXPECT_NEAR(ship->transform().localScale().x, ShipController::kMiniSize, 0.02f);
    Seconds(1.0);
    EXPECT_NEAR(ship->transform().localScale().x, 1.f, 0.02f);
    // Always mini: a pickup's timer ends without growing it back.
    ship->Mini();
    Ahead(SpaceSpawner::kPickup, 1.5f);
    Seconds(5.5);
    EXPECT_NEAR(ship->transform().localScale().x, ShipController::kMiniSize, 0.02f);
}

TEST_F(Space, AnAsteroidPassedScoresOnceAShieldTakesOneHitTheNextEndsIt) {
    Float();
    auto& passed = static_cast<SpaceRock&>(Ahead(SpaceSpawner::kRock, 2.f, 2.5f));
    ASSERT_TRUE(RunUntil([&] { return passed.gate->counted(); }, 2));
    Seconds(0.3);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);
    ship->Shield();
    PoolableObject& hit = Ahead(SpaceSpawner::kRock, 2.f);
    ASSERT_TRUE(RunUntil([&] { return !hit.gameObject().activeSelf(); }, 2));
    EXPECT_FALSE(ship->hasShield);
    EXPECT_EQ(Phase(), "none");
    Float();
    Ahead(SpaceSpawner::kRock, 2.f);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 2));
    EXPECT_EQ(Score(), 1);
}

TEST_F(Space, ARevivedShipHoversInTheMiddleUntilATouchThenScoresAgain) {
    SpaceSpawner::instance->StartSpawning();
    const int before = LoseWithBotAndRevive<SpaceBot>(3, 40);
    ASSERT_GE(before, 3);
    EXPECT_EQ(Phase(), "none");
    EXPECT_FALSE(ship->dead());
    EXPECT_EQ(SpaceSpawner::instance->itemPool.outCount(), 0);
    // It hovers in the middle until the next touch.
    Seconds(3);
    EXPECT_TRUE(ship->waitingForTouch);
    EXPECT_TRUE(Shown("MinigameCanvas/Playfield/TapHint"));
    EXPECT_NEAR(ship->transform().position().y, ship->startY, 1e-3);
    EXPECT_EQ(Phase(), "none");
    EXPECT_TRUE(BotScores<SpaceBot>(before + 3, 40));
}

}  // namespace
}  // namespace minigametest
