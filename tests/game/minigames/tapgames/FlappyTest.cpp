// Flappy Pofo in its real scene: the wait for the first tap, flaps and gravity, gates that
// score once, hits, the shield, the sky's bounds, and a revive that starts the flight again.
#include "TapGamesFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/flappy/FlappyBot.h"
#include "game/minigames/games/flappy/FlappyController.h"
#include "game/minigames/games/flappy/FlappyScene.h"
#include "game/minigames/games/flappy/FlappySpawner.h"
#include "game/minigames/games/tapkit/PassGate.h"

namespace minigametest {
namespace {

struct Flappy : TapGame {
    FlappyController* bird = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kFlappyId, "FlappyPofo", BuildFlappyScene);
        bird = FlappyController::instance;
        ASSERT_NE(bird, nullptr);
    }
    // Flies level at its height: no gravity and no more spawns, pipes placed by hand.
    void Glide() {
        TapField();
        FlappySpawner::instance->StopSpawning();
        bird->gravity = 0;
        bird->rb->SetVelocity({bird->horizontalSpeed, 0});
        Frame();
    }
    FlappyPipe& PipeAhead(float gapOffset) {
        const Vec3 p = bird->transform().position();
        return Place<FlappyPipe, FlappySpawner>(0, {p.x + 2.5f, p.y + gapOffset, 0});
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Flappy, ThePlayTapDoesNotStartItATapFlapsAndIdlingThenEndsTheGame) {
    const Vec3 start = bird->transform().position();
    Seconds(10);
    EXPECT_FALSE(bird->hasGivenFirstTap);
    EXPECT_NEAR(bird->transform().position().y, start.y, 1e-4);
    EXPECT_TRUE(Shown("MinigameCanvas/Playfield/TapHint"));
    EXPECT_EQ(Phase(), "none");
    TapField();
    EXPECT_TRUE(bird->hasGivenFirstTap);
    EXPECT_FALSE(Shown("MinigameCanvas/Playfield/TapHint"));
    // The tap set the upward speed; each physics step since took gravity off it.
    const float vy = bird->rb->velocity().y;
    EXPECT_LE(vy, bird->jumpForce);
    EXPECT_GT(vy, bird->jumpForce - 0.1f * 20.f);
    EXPECT_GT(bird->transform().position().x, start.x);
    Seconds(0.25);
    EXPECT_NEAR(bird->rb->velocity().y, vy - 20.f * 0.25f, 0.5f);
    // No more taps: it falls onto the ground and the game is over.
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 4));
    EXPECT_TRUE(bird->dead());
    EXPECT_GT(bird->transform().position().y, bird->minY);
}

TEST_F(Flappy, AGateScoresOnceAShieldTakesOneHitAndTheNextHitEndsTheGame) {
    Glide();
    FlappyPipe& clear = PipeAhead(0);
    ASSERT_TRUE(RunUntil([&] { return clear.gate->counted(); }, 2));
    Seconds(0.3);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);
    // Counted: the gate's trigger is off until the pipe comes out of the pool again.
    EXPECT_FALSE(clear.gate->gameObject().GetComponent<Collider2D>()->enabled());
    bird->Shield();
    FlappyPipe& wall = PipeAhead(2.5f);
    ASSERT_TRUE(RunUntil([&] { return !wall.gameObject().activeSelf(); }, 2));
    EXPECT_FALSE(bird->hasShield);
    EXPECT_FALSE(bird->dead());
    EXPECT_EQ(Phase(), "none");
    PipeAhead(-2.5f);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 2));
    EXPECT_EQ(Score(), 1);
}

TEST_F(Flappy, FlyingOutOfTheSkyOnTheKeyboardEndsTheGame) {
    // Space on and on (the keyboard's tap): it climbs out of the top of the play area.
    for (int i = 0; i < 5 * 60 && Phase() == "none"; i += 2) {
        InputInjector::PressKey("space");
        Frame();
        InputInjector::ReleaseKey("space");
        Frame();
    }
    EXPECT_EQ(Phase(), "revive");
    EXPECT_TRUE(bird->dead());
    EXPECT_GT(bird->transform().position().y, bird->maxY);
}

TEST_F(Flappy, ARevivedBirdWaitsForATapAgainWithThePipesClearedAndScoresOnceMore) {
    ASSERT_EQ(LoseWithBotAndRevive<FlappyBot>(3, 30, &FlappyBot::pipes), 3);
    EXPECT_EQ(Phase(), "none");
    EXPECT_FALSE(bird->dead());
    EXPECT_FALSE(bird->hasGivenFirstTap);
    EXPECT_TRUE(Shown("MinigameCanvas/Playfield/TapHint"));
    EXPECT_NEAR(bird->transform().position().y, bird->startPosition.y, 1e-3);
    EXPECT_EQ(FlappySpawner::instance->itemPool.outCount(), 0);
    Seconds(3);  // still waiting
    EXPECT_NEAR(bird->transform().position().y, bird->startPosition.y, 1e-3);
    EXPECT_TRUE(BotScores<FlappyBot>(6, 30, &FlappyBot::pipes));
    EXPECT_EQ(Phase(), "none");
}

}  // namespace
}  // namespace minigametest
