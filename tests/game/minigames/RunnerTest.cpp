// The physical blocks in a running game: the lane runner's lanes, hits, brushes and shield,
// pickups collected once, and obstacles that score when passed.
#include "MinigameFixture.h"
#include "engine/input/Inject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/blocks/Collectables.h"
#include "game/minigames/framework/blocks/LaneController.h"
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/SwipeInput.h"

namespace minigametest {
namespace {

struct Runner : MinigameFixture {
    LaneController* runner = nullptr;

    void Build() {
        OpenGame();
        Play();
        Screen::SetSize(1080, 1920);
        GameObject::Create("Swipes").AddComponent<SwipeYInput>();
        auto& pofo = GameObject::Create("Pofo");
        pofo.SetActive(false);
        pofo.SetTag("Player");
        auto& rb = pofo.AddComponent<Rigidbody2D>();
        rb.SetGravityScale(0);
        rb.SetFreezeRotation(true);
        pofo.AddComponent<CircleCollider2D>().SetRadius(0.4f);
        runner = &pofo.AddComponent<LaneController>();
        for (float y : {0.f, 2.f, 4.f}) {
            auto& lane = GameObject::Create("Lane");
            lane.transform().SetPosition({0, y, 0});
            runner->lanes.push_back(&lane.transform());
        }
        pofo.SetActive(true);
        runner->StartMoving();
        Frame();
    }
    void Swipe(float dy) {
        InputInjector::TouchDown(1, {500, 900});
        Frame();
        InputInjector::TouchMove(1, {500, 900 + dy});
        Frame();
        InputInjector::TouchUp(1, {500, 900 + dy});
        Seconds(1);
    }
    GameObject& Box(const char* name, Vec3 at, bool trigger = false) {
        auto& box = GameObject::Create(name);
        box.transform().SetPosition(at);
        box.AddComponent<BoxCollider2D>().SetSize({0.8f, 0.8f});
        if (trigger) box.GetComponent<BoxCollider2D>()->SetTrigger(true);
        return box;
    }
};

TEST_F(Runner, SwipesChangeLaneOneAtATimeAndTheEdgesHoldIt) {
    Build();
    Swipe(-80);  // bottom lane: down does nothing
    EXPECT_EQ(runner->currentLane, 0);
    Swipe(80);
    EXPECT_EQ(runner->currentLane, 1);
    EXPECT_NEAR(runner->transform().position().y, 2.f, 1e-4);
    Swipe(80);
    Swipe(80);  // top lane: up does nothing
    EXPECT_EQ(runner->currentLane, 2);
    EXPECT_NEAR(runner->transform().position().y, 4.f, 1e-4);
    EXPECT_GT(runner->transform().position().x, 10.f);  // it ran on meanwhile
}

TEST_F(Runner, AHitEndsTheGameAShieldTakesOneAndABrushIsNoHit) {
    Build();
    const float x = runner->transform().position().x;
    // Something met from above and behind the front (a landing) is no hit.
    auto& under = Box("Under", {x - 0.3f, -0.75f, 0});
    (void)under;
    Seconds(0.3);
    EXPECT_FALSE(runner->dead());
    runner->Shield();
    auto& wall = Box("Wall", {runner->transform().position().x + 1.5f, 0, 0});
    wall.SetTag("Enemy");
    // A pooled obstacle: the shield sends it back to its pool.
    GameObject* w = &wall;
    wall.AddComponent<Obstacle>().DespawnAction = [w] { w->SetActive(false); };
    Seconds(0.6);
    EXPECT_FALSE(wall.activeSelf());
    EXPECT_FALSE(runner->dead());
    EXPECT_FALSE(runner->hasShield);
    Box("Wall2", {runner->transform().position().x + 1.5f, 0, 0}).SetTag("Enemy");
    Seconds(0.6);
    EXPECT_TRUE(runner->dead());
    EXPECT_TRUE(GameOverPanel::isGameOver());
}

TEST_F(Runner, PickupsPayOnceAndPassedObstaclesScore) {
    Build();
    const float x = runner->transform().position().x;
    auto& coin = Box("Coin", {x + 1.f, 0, 0}, true);
    auto& pickup = coin.AddComponent<CoinCollectable>();
    auto& gate = Box("Gate", {x + 2.5f, 0, 0}, true);
    gate.AddComponent<ObstaclePoints>();
    Seconds(1);
    EXPECT_TRUE(pickup.collected());
    EXPECT_FALSE(coin.activeSelf());
    pickup.Collect();  // again: nothing more
    EXPECT_EQ(GameplayStats::instance->score, 2);  // one for the coin, one for the gate
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);   // the gate ramps the clock
}

}  // namespace
}  // namespace minigametest
