// Cyber Pofo in its real scene: lanes by swipe and by arrow keys, drones that end the game
// or score once passed, the shield, the lanes' band, and a revive that runs on.
#include "TapGamesFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/games/cyber/CyberBot.h"
#include "game/minigames/games/cyber/CyberRunner.h"
#include "game/minigames/games/cyber/CyberScene.h"
#include "game/minigames/games/cyber/CyberSpawner.h"
#include "game/minigames/games/tapkit/PassGate.h"

namespace minigametest {
namespace {

// Runs the built scene with its field cleared, so that a test meets just the drones it places, at
// a known lane and distance. Input goes through the injector, as key presses or touches, and the
// results are read from the runner, the score and the game-over phase. Waits are bounded by
// RunUntil, so a missing event fails the test instead of hanging it. The revive test turns the
// spawner back on and lets a bot play.
struct Cyber : TapGame {
    CyberRunner* runner = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kCyberId, "CyberPofo", BuildCyberScene);
        runner = CyberRunner::instance;
        ASSERT_NE(runner, nullptr);
        ClearField<CyberSpawner>();
    }
    void Key(const char* name) {
        InputInjector::PressKey(name);
        Frame();
        // The key is held for a single frame; the wait then lets the lane change finish, so
        // callers can check the height at once.
        InputInjector::ReleaseKey(name);
        Seconds(0.6);
    }
    CyberDrone& DroneAhead(int lane, float distance) {
        // The lane indexes the runner's lanes unchecked, so it must be 0, 1 or 2, counted from the
        // bottom.
        const Vec3 at{runner->transform().position().x + distance, runner->lanes[size_t(lane)]->position().y, 0};
        return Place<CyberDrone, CyberSpawner>(0, at);
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Cyber, ArrowsAndSwipesMoveOneLaneAtATime) {
    EXPECT_EQ(runner->currentLane, 1);  // it starts in the middle
    Key("up");
    EXPECT_EQ(runner->currentLane, 2);
    EXPECT_NEAR(runner->transform().position().y, 2.2f, 1e-3);
    Key("down");
    Key("down");
    EXPECT_EQ(runner->currentLane, 0);
    InputInjector::TouchDown(3, {540, 900});
    Frame();
    // The finger travels 200 units in a frame of its own between touch and lift; growing y moves
    // the runner up, from lane 0 to 1.
    InputInjector::TouchMove(3, {540, 1100});
    Frame();
    InputInjector::TouchUp(3, {540, 1100});
    Seconds(0.6);
    EXPECT_EQ(runner->currentLane, 1);
}

TEST_F(Cyber, ADronePassedScoresOnceAShieldTakesOneHitTheNextEndsIt) {
    // Lane 2 is beside the runner, who stays in lane 1, so the drone is passed without a hit and
    // its gate still counts.
    CyberDrone& passed = DroneAhead(2, 3);
    ASSERT_TRUE(RunUntil([&] { return passed.gate->counted(); }, 2));
    // Extra time past the gate, in which a second count would show up in the score.
    Seconds(0.3);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);
    runner->Shield();
    CyberDrone& hit = DroneAhead(1, 2);
    // The shielded hit takes the drone off the field, so it cannot strike again once the shield is
    // gone.
    ASSERT_TRUE(RunUntil([&] { return !hit.gameObject().activeSelf(); }, 2));
    EXPECT_FALSE(runner->hasShield);
    EXPECT_EQ(Phase(), "none");
    DroneAhead(1, 2);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 2));
    EXPECT_TRUE(runner->dead());
    EXPECT_EQ(Score(), 1);
}

TEST_F(Cyber, ARunnerKnockedOutOfTheLanesBandEndsTheGameInABurstOfSparks) {
    // Height 4 is well above the top lane at 2.2; x is kept, so only the height can end the run.
    runner->rb->SetPosition({runner->transform().position().x, 4.f});
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 1));
    EXPECT_TRUE(runner->dead());
    auto* sparks = runner->explosionEffect->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    Frame();
    EXPECT_GT(sparks->stats().alive, 20);
    // Another burst takes nothing from the game's random source, so the seeded drones after a
    // revive come as they would without the crash.
    sparks->Stop(true);
    // A copy of the generator, not a reference: the next numbers of both match below only if the
    // burst drew none.
    std::mt19937_64 before = Random::engine_();
    sparks->Play();
    Frame();
    EXPECT_GT(sparks->stats().alive, 20);
    EXPECT_EQ(Random::engine_()(), before());
}

TEST_F(Cyber, ARevivedRunnerRunsOnInItsLaneAndScoresAgain) {
    CyberSpawner::instance->StartSpawning();
    const int before = LoseWithBotAndRevive<CyberBot>(3, 40);
    ASSERT_GE(before, 3);
    EXPECT_EQ(Phase(), "none");
    EXPECT_FALSE(runner->dead());
    EXPECT_TRUE(runner->FinishedTransition);
    // Compared with the current lane, not a fixed one, since the bot may have lost in any of them.
    EXPECT_NEAR(runner->transform().position().y, runner->lanes[size_t(runner->currentLane)]->position().y, 1e-3);
    EXPECT_EQ(CyberSpawner::instance->itemPool.outCount(), 0);
    const float x = runner->transform().position().x;
    EXPECT_TRUE(BotScores<CyberBot>(before + 3, 40));
    EXPECT_GT(runner->transform().position().x, x + 10);
}

}  // namespace
}  // namespace minigametest
