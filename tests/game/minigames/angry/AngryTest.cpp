// Angry Pofo: shots per score, the bomb's push, the sling's release rule, targets counted
// once, the settle check's deadline and kill line, the points power-up, and the levels file.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../GameSceneFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/angry/AngryBombPowerup.h"
#include "game/minigames/games/angry/AngryContent.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/minigames/games/angry/AngryScene.h"
#include "game/minigames/games/angry/DestroyPig.h"
#include "game/minigames/games/angry/Destroyable.h"

namespace minigametest {
namespace {

// The table fits one shot lost per full hundred points from a base of three, held at one: 199
// gives 2, 250 gives 1, and 5000 still gives 1.
TEST(AngryRules, ShotsPerScoreAndTheBombsPush) {
    const int shots[][2] = {{0, 3}, {99, 3}, {100, 2}, {199, 2}, {250, 1}, {5000, 1}};
    for (auto [score, expected] : shots) EXPECT_EQ(AngryPofo::ShotsFor(3, score), expected) << score;

    // Offsets run from the bomb to the body. With radius 5 and force 30 the push falls off in a
    // straight line, 30 * (1 - distance / 5): at distance 4 that leaves 30 * 0.2 = 6, along the
    // offset.
    struct Push {
        Vec2 offset;
        Vec2 expected;
    } pushes[] = {
        {{0, 0}, {0, 30}},        // at the centre: straight up, no NaN
        {{2.5f, 0}, {15, 0}},     // half way: half the force, away
        {{0, -4}, {0, -6}},       // below: pushed down
        {{6, 0}, {0, 0}},         // past the radius: none
        {{5, 0}, {0, 0}},         // at the radius: none
    };
    for (const Push& p : pushes) {
        const Vec2 got = AngryBombPowerup::Impulse(p.offset, 5.f, 30.f);
        EXPECT_NEAR(got.x, p.expected.x, 1e-4) << p.offset.x << "," << p.offset.y;
        EXPECT_NEAR(got.y, p.expected.y, 1e-4) << p.offset.x << "," << p.offset.y;
    }
    // 45 is ten times the product of the two arguments, 3 * 1.5 = 4.5.
    EXPECT_FLOAT_EQ(Destroyable::HitDamage(3.f, 1.5f), 45.f);
}

struct Angry : GameSceneFixture {
    AngryPofo* game = nullptr;
    // The scene must be open and started before the instance is read. A fatal assert in SetUp
    // keeps the test body from running, so the tests use game without checking it again.
    void SetUp() override {
        GameSceneFixture::SetUp();
        Open(kAngryId, CanvasScaling::kLandscape);
        Start();
        game = AngryPofo::instance;
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->currentLevel, nullptr);
    }
    // A body is a target when its object carries a DestroyPig; what is handed back is the
    // Destroyable on that same object. The list is built from the current bodies at each call, so
    // call it after StartNewLevel. The pointers are borrowed.
    std::vector<Destroyable*> Targets() const {
        std::vector<Destroyable*> out;
        for (Rigidbody2D* rb : game->GetAllRbs())
            if (rb->gameObject().GetComponent<DestroyPig>()) out.push_back(rb->gameObject().GetComponent<Destroyable>());
        return out;
    }
};

TEST_F(Angry, OnlyAPullBackFarEnoughShoots) {
    game->StartNewLevel(0);
    const int shots = game->remainingPofo;
    // Release takes the pull as a vector with negative x meaning back. These three fail for
    // different reasons: positive x, zero x, and a length of about 0.21, short of 0.25. A refused
    // pull must leave both the launch flag and the shot count alone.
    EXPECT_FALSE(game->Release({0.8f, -0.3f}));   // pushed forward
    EXPECT_FALSE(game->Release({0.f, -1.f}));     // straight down is not back
    EXPECT_FALSE(game->Release({-0.15f, -0.15f}));  // less than a quarter
    EXPECT_FALSE(game->isLaunched);
    EXPECT_EQ(game->remainingPofo, shots);
    // The stick pushed forward and let go, through the input queue: still in the sling.
    auto* stick = GameObject::Find("MinigameCanvas/Playfield/Stick");
    ASSERT_NE(stick, nullptr);
    const auto center = *engine::ui::UiAutomation::ScreenCenter(*stick);
    // The same touch id has to be used for down, move and up, with frames run in between so that
    // the drag is seen before the finger lifts.
    InputInjector::TouchDown(2, center);
    Frame();
    InputInjector::TouchMove(2, {center.x + 150, center.y});
    Frames(3);
    EXPECT_TRUE(game->isDragging);
    InputInjector::TouchUp(2, {center.x + 150, center.y});
    Frames(3);
    EXPECT_FALSE(game->isLaunched);
    EXPECT_FALSE(game->isDragging);
    EXPECT_EQ(game->remainingPofo, shots);
    // Back and about 0.86 long, so it passes both conditions and costs exactly one shot.
    EXPECT_TRUE(game->Release({-0.7f, -0.5f}));
    EXPECT_TRUE(game->isLaunched);
    EXPECT_EQ(game->remainingPofo, shots - 1);
}

TEST_F(Angry, ATargetDestroyedTwiceCountsOnceAndThePointsPowerupDoublesALevel) {
    game->StartNewLevel(4);  // three targets on the steps
    std::vector<Destroyable*> targets = Targets();
    ASSERT_EQ(targets.size(), 3u);
    targets[0]->DestroyObject();
    // The repeated call is the point of the test: two targets must remain, not one.
    targets[0]->DestroyObject();
    EXPECT_EQ(game->remainingPigs, 2);
    EXPECT_EQ(game->pigsDestroyedInLevel, 1);
    targets[1]->DestroyObject();
    targets[2]->DestroyObject();
    // The score is read after both calls: three targets counted once each and doubled make 6.
    // Counting the repeated destroy would have made it 8.
    game->PointsPowerup();
    game->LevelComplete();
    EXPECT_EQ(Score(), 6);
    EXPECT_EQ(game->levelsCompleted, 1);
    EXPECT_EQ(game->pigsDestroyedInLevel, 0);  // a new level is on
    EXPECT_GT(game->remainingPigs, 0);
}

TEST_F(Angry, ARollingBodyCannotKeepTheLevelWaitingPastTheDeadline) {
    game->StartNewLevel(0);
    // A block that never stops: kinematic, sliding away slowly.
    Rigidbody2D* block = nullptr;
    // Ends with the last body that is not a target; which block it is does not matter here.
    for (Rigidbody2D* rb : game->GetAllRbs())
        if (!rb->gameObject().GetComponent<DestroyPig>()) block = rb;
    ASSERT_NE(block, nullptr);
    block->SetPosition({block->position().x + 12.f, block->position().y});  // clear of the hut
    block->SetKinematic(true);
    // At 0.3 units a second the block covers 4.5 units in the fifteen seconds below, so it is
    // still moving at both checks.
    block->SetVelocity({0.3f, 0.f});
    // The small backward x is enough to be accepted, and the length of about 0.92 is well over a
    // quarter.
    ASSERT_TRUE(game->Release({-0.2f, 0.9f}));  // lobbed into the ground in front
    // The two waits bracket the deadline: the check must still be running ten seconds after the
    // shot and be over by fifteen, although the block has not stopped.
    Seconds(10);
    EXPECT_TRUE(game->checking());
    EXPECT_TRUE(game->isLaunched);
    Seconds(5);
    EXPECT_FALSE(game->checking());
    EXPECT_FALSE(game->isLaunched);  // loaded again: the target still stands
    // One of the three shots is spent; loading the sling again must not take another.
    EXPECT_EQ(game->remainingPofo, 2);
}

TEST_F(Angry, ATargetThatFallsOutOfTheWorldCountsAsDownedAndTheLastShotLosesTheGame) {
    game->StartNewLevel(0);
    std::vector<Destroyable*> targets = Targets();
    ASSERT_EQ(targets.size(), 1u);
    // Five units below the kill line, with no shot fired, so the count has to come from the fall
    // alone.
    targets[0]->rb->SetPosition({30.f, AngryPofo::kKillLine - 5.f});
    Frames(2);
    EXPECT_EQ(game->remainingPigs, 0);
    EXPECT_EQ(game->pigsDestroyedInLevel, 1);

    // Starting the level again restores the target and the shots, so that three misses in a row
    // can use them all up.
    game->StartNewLevel(0);
    for (int shot = 0; shot < 3; ++shot) {
        ASSERT_TRUE(MinigameMenu::GameInputAllowed());
        ASSERT_TRUE(game->Release({-0.2f, 0.9f})) << shot;
        // Waits until the sling is loaded again or the game is over, but for at most 1200 frames,
        // so a check that fails to settle cannot hang the test.
        for (int i = 0; i < 20 * 60 && game->isLaunched && !GameOverPanel::isGameOver(); ++i) Frame();
    }
    Seconds(3);
    EXPECT_TRUE(GameOverPanel::isGameOver());
    // A revive gives the full shots back and a loaded sling.
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(2);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_EQ(game->remainingPofo, game->maxPofoCount);
    EXPECT_FALSE(game->isLaunched);
}

TEST_F(Angry, TheBombPushesTheNearBodiesOnly) {
    game->StartNewLevel(0);
    game->BombPowerup();
    auto& pofo = *game->activePofo;
    auto* bomb = pofo.GetComponent<AngryBombPowerup>();
    ASSERT_NE(bomb, nullptr);
    Rigidbody2D* near = game->GetAllRbs()[0];
    Rigidbody2D* far = game->GetAllRbs()[1];
    // The bomb sits one unit to the left of the near body, so the push on that body must point to
    // positive x.
    pofo.transform().SetPosition({near->position().x - 1.f, near->position().y, 0.f});
    // At least 6.5 units away by x alone. Without gravity and with its speed set to zero, any
    // speed found afterwards would have to come from the bomb. No frame runs in between, so the
    // positions hold.
    far->SetPosition({pofo.transform().position().x + 6.5f, far->position().y + 3.f});
    far->SetGravityScale(0);
    far->SetVelocity({0, 0});
    near->SetVelocity({0, 0});
    bomb->Explode(game->GetAllRbs());
    EXPECT_TRUE(bomb->hasExploded);
    EXPECT_GT(near->velocity().x, 1.f);
    EXPECT_NEAR(far->velocity().Length(), 0.f, 1e-3);
    // Kept so that the second call can be compared exactly: an explosion that pushed again would
    // change this speed.
    const float after = near->velocity().x;
    bomb->Explode(game->GetAllRbs());  // one explosion per Pofo
    EXPECT_FLOAT_EQ(near->velocity().x, after);
}

TEST(AngryContentFile, TheShippedLevelsLoadAndBadOnesAreNamedAndLeftOut) {
    std::vector<std::string> errors;
    AngryContent c = AngryContent::Load("minigames/angry.json", errors);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GE(c.levels.size(), 6u);
    EXPECT_LE(c.levels.size(), 10u);
    for (const AngryLevel& level : c.levels) EXPECT_GE(AngryPofo::GetPigCount(level), 1) << level.name;

    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto dir = std::filesystem::temp_directory_path() / ("angry-content-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    // Load reads from this directory while the variable is set. It is unset at the end, or later
    // tests in this process would get the broken levels.
    setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load opens it. It holds one good level and three faults: a negative force, a level
    // without targets and an unknown block kind.
    std::ofstream(dir / "minigames/angry.json") << R"({"launchForce": -1, "levels": [
        {"name": "ok", "blocks": [], "targets": [{"x": 0, "y": 0.5}]},
        {"name": "no targets", "blocks": [], "targets": []},
        {"name": "odd block", "blocks": [{"x": 0, "y": 1, "w": 1, "h": 1, "kind": "jelly"}], "targets": [{"x": 0, "y": 1}]}
    ]})";
    errors.clear();
    AngryContent bad = AngryContent::Load("minigames/angry.json", errors);
    // Fatal, because the next lines index the vector. The errors are expected in file order, each
    // naming the path to its value.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find(": launchForce:"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(": levels[1]:"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find(": levels[2].blocks[0]:"), std::string::npos) << errors[2];
    // A bad level is dropped whole, while a bad launchForce is replaced by a positive value and
    // the rest of the file still loads.
    ASSERT_EQ(bad.levels.size(), 1u);
    EXPECT_EQ(bad.levels[0].name, "ok");
    EXPECT_GT(bad.launchForce, 0.f);
    unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace minigametest
