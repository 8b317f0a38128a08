// Pofo Food in its real scene: treats caught or missed, bad items caught or missed, each
// resolved once, the shield, the walls, four misses ending the game, and a revive that
// refills the hearts.
#include "TapGamesFixture.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/framework/blocks/LifeBar.h"
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"
#include "game/minigames/games/food/FoodBot.h"
#include "game/minigames/games/food/FoodDrop.h"
#include "game/minigames/games/food/FoodScene.h"
#include "game/minigames/games/food/FoodSpawner.h"

namespace minigametest {
namespace {

struct Food : TapGame {
    PlayerMoveHorizontal* pofo = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kFoodId, "PofoFood", BuildFoodScene);
        pofo = PlayerMoveHorizontal::instance;
        ASSERT_NE(pofo, nullptr);
        ClearField<FoodSpawner>();
    }
    FoodDrop& Drop(int variation, float dx) {
        return Place<FoodDrop, FoodSpawner>(variation, {pofo->transform().position().x + dx, 2.f, 0});
    }
    int Hearts() const { return LifeBar::instance->currentLife; }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Food, EachItemIsResolvedOnceByWhereItLands) {
    struct Case {
        int variation;
        float dx;  // 0: onto Pofo; 2: onto the counter beside it
        int score, hearts;
    } cases[] = {{FoodSpawner::kGood, 0, 1, 4}, {FoodSpawner::kGood, 2, 1, 3}, {FoodSpawner::kBad, 2, 1, 3}};
    for (const Case& c : cases) {
        FoodDrop& item = Drop(c.variation, c.dx);
        ASSERT_TRUE(RunUntil([&] { return item.resolved(); }, 3));
        EXPECT_FALSE(item.gameObject().GetComponent<Collider2D>()->enabled());
        Seconds(0.5);  // it shrinks away where it was: nothing more counts
        EXPECT_EQ(Score(), c.score) << c.variation << " at " << c.dx;
        EXPECT_EQ(Hearts(), c.hearts) << c.variation << " at " << c.dx;
        ASSERT_TRUE(RunUntil([&] { return !item.gameObject().activeSelf(); }, 2.5));
    }
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);  // the treat caught ramped the clock
    EXPECT_EQ(Phase(), "none");
}

TEST_F(Food, ABadItemCaughtEmptiesTheHeartsUnlessAShieldTakesIt) {
    pofo->Shield();
    FoodDrop& first = Drop(FoodSpawner::kBad, 0);
    ASSERT_TRUE(RunUntil([&] { return first.resolved(); }, 3));
    EXPECT_FALSE(pofo->hasShield);
    EXPECT_EQ(Hearts(), 4);
    Drop(FoodSpawner::kBad, 0);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 3));
    EXPECT_EQ(Hearts(), 0);
    // What still falls after the end counts for nothing.
    FoodDrop& late = Drop(FoodSpawner::kGood, 0);
    Seconds(1.5);
    EXPECT_FALSE(late.resolved());
    EXPECT_EQ(Score(), 0);
    EXPECT_NEAR(Time::timeScale(), 1.f, 1e-6);
}

TEST_F(Food, TheArrowsMovePofoAndTheCounterEndsHoldIt) {
    InputInjector::PressKey("right");
    Seconds(2);
    InputInjector::ReleaseKey("right");
    Frame();
    const float x = pofo->transform().position().x;
    EXPECT_GT(x, 1.5f);
    EXPECT_LT(x, 2.82f);  // the wall at the screen's edge
    InputInjector::PressKey("left");
    Seconds(0.5);
    InputInjector::ReleaseKey("left");
    EXPECT_LT(pofo->transform().position().x, x);
}

TEST_F(Food, FourMissesEndTheGameAndAReviveRefillsTheHearts) {
    for (int miss = 0; miss < 4; ++miss) {
        FoodDrop& item = Drop(FoodSpawner::kGood, miss % 2 ? 2.f : -2.f);
        ASSERT_TRUE(RunUntil([&] { return item.resolved(); }, 3));
    }
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 1));
    EXPECT_EQ(Hearts(), 0);
    Revive();
    EXPECT_EQ(Phase(), "none");
    EXPECT_EQ(Hearts(), 4);
    EXPECT_TRUE(pofo->canMove);
    EXPECT_EQ(FoodSpawner::instance->itemPool.outCount(), 0);
    EXPECT_TRUE(BotScores<FoodBot>(5, 30));
}

}  // namespace
}  // namespace minigametest
