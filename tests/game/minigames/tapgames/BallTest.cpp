// Pofo Ball in its real scene: the buffered flip, the ground test, blocks that score once or
// end the game, the shield, leaving the track, and a revive that puts the ball back in play.
#include <cmath>

#include "TapGamesFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/ball/BallBot.h"
#include "game/minigames/games/ball/BallController.h"
#include "game/minigames/games/ball/BallObstacles.h"
#include "game/minigames/games/ball/BallScene.h"
#include "game/minigames/games/tapkit/PassGate.h"

namespace minigametest {
namespace {

struct Ball : TapGame {
    BallController* ball = nullptr;
    void SetUp() override {
        TapGame::SetUp();
        Start(kBallId, "PofoBall", BuildBallScene);
        ball = BallController::instance;
        ASSERT_NE(ball, nullptr);
        BallSpawner::instance->StopSpawning();
        Seconds(0.2);
    }
    // Seconds until the airborne ball touches the surface it is pulled to.
    float TimeToLand() const {
        const float g = std::abs(ball->gravity);
        const float surface = 2.8f - 0.38f;  // the centre's height when resting on the floor or ceiling
        const bool down = ball->gravityScale > 0;
        const float y = ball->transform().position().y, vy = ball->rb->velocity().y;
        const float d = down ? y + surface : surface - y;
        const float v = down ? -vy : vy;  // speed towards it
        return (-v + std::sqrt(v * v + 2 * g * d)) / g;
    }
    BallBlock& BlockAhead(bool ceiling, float distance) {
        PoolableObject* item = BallSpawner::instance->itemPool.GetItem(ceiling ? 1 : 0);
        EXPECT_NE(item, nullptr);
        Vec3 p = item->transform().position();
        p.x = ball->transform().position().x + distance;
        item->transform().SetPosition(p);
        return *static_cast<BallBlock*>(item);
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Ball, ATapUpToTheBufferTimeBeforeLandingFlipsOnLanding) {
    ASSERT_TRUE(ball->isGrounded);
    TapField();
    ASSERT_TRUE(RunUntil([this] { return ball->gravityScale < 0 && !ball->GroundTest(); }, 0.5));
    struct Case {
        float before;
        bool flips;
    } cases[] = {{0.2f, true}, {0.4f, false}};  // the first flips it back towards the floor
    for (const Case& c : cases) {
        const float pull = ball->gravityScale;
        ASSERT_TRUE(RunUntil([&] { return TimeToLand() <= c.before; }, 2)) << c.before;
        TapField();
        EXPECT_FALSE(ball->isGrounded);
        EXPECT_EQ(ball->gravityScale, pull) << "no flip in the air";
        // Landed: it either flipped at once or rests on the surface.
        ASSERT_TRUE(RunUntil([&] { return ball->GroundTest() || ball->gravityScale != pull; }, 2));
        Frames(3);
        EXPECT_EQ(ball->gravityScale != pull, c.flips) << "tapped " << c.before << " s before landing";
    }
}

TEST_F(Ball, TheGroundTestSeesSolidGroundOnlyNotGatesNorItsOwnCollider) {
    ASSERT_TRUE(ball->GroundTest());
    // A block's scoring gate right under the ball, which stands on the floor.
    BallBlock& block = BlockAhead(false, 0);
    block.gate->transform().SetPosition(ball->transform().position());
    Frame();
    EXPECT_TRUE(ball->GroundTest());
    TapField();
    Frames(6);
    block.gate->transform().SetPosition(ball->transform().position() + Vec3{0, 0.3f, 0});
    Frame();
    EXPECT_FALSE(ball->GroundTest()) << "in the air, inside the gate";
}

TEST_F(Ball, BlocksOnTheOtherSideScoreOnceAShieldTakesAHitTheNextHitEndsIt) {
    BallBlock& passed = BlockAhead(true, 3);
    ASSERT_TRUE(RunUntil([&] { return passed.gate->counted(); }, 2));
    Seconds(0.3);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4);
    ball->Shield();
    BallBlock& wall = BlockAhead(false, 2);
    ASSERT_TRUE(RunUntil([&] { return !wall.gameObject().activeSelf(); }, 2));
    EXPECT_FALSE(ball->hasShield);
    EXPECT_EQ(Phase(), "none");
    BlockAhead(false, 2);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 2));
    EXPECT_TRUE(ball->dead());
    EXPECT_EQ(Score(), 1);
}

TEST_F(Ball, ABallThatFallsOffTheTrackEndsTheGame) {
    GameObject::Find("FloorCollider")->SetActive(false);
    EXPECT_TRUE(RunUntil([] { return Phase() == "revive"; }, 3));
    EXPECT_TRUE(ball->dead());
    EXPECT_LT(ball->transform().position().y, ball->minY);
    EXPECT_GT(ball->transform().position().y, ball->minY - 1);
}

TEST_F(Ball, ARevivedBallRollsOnTheFloorAgainAndScores) {
    BallSpawner::instance->StartSpawning();
    const int before = LoseWithBotAndRevive<BallBot>(3, 40);
    ASSERT_GE(before, 3);
    EXPECT_EQ(Phase(), "none");
    EXPECT_FALSE(ball->dead());
    EXPECT_GT(ball->gravityScale, 0);
    EXPECT_EQ(BallSpawner::instance->itemPool.outCount(), 0);
    Frames(10);
    EXPECT_TRUE(ball->isGrounded);
    EXPECT_TRUE(BotScores<BallBot>(before + 3, 40));
}

}  // namespace
}  // namespace minigametest
