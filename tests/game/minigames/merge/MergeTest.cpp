// Pofo Merge in its real scene: the drop order and cooldown through the input queue, which
// pairs fuse, the danger zone, the revive and the mini power-up; and its content checks.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../GameSceneFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/games/merge/MergeContent.h"
#include "game/minigames/games/merge/MergeCreature.h"
#include "game/minigames/games/merge/MergeScene.h"
#include "game/minigames/games/merge/PlayerSuika.h"

namespace minigametest {
namespace {

struct Merge : GameSceneFixture {
    PlayerSuika* p = nullptr;

    void SetUp() override {
        GameSceneFixture::SetUp();
        Open(kMergeId);
        Start();
        p = PlayerSuika::instance;
        ASSERT_NE(p, nullptr);
    }
    // A finger pressed in the jar at world x and lifted at once, as a quick player taps.
    static void TapAt(float x) {
        Camera* cam = Camera::main();
        const Vec2 c = cam->WorldToCanvas({x, 0.f, 0.f}, Screen::size());
        const Vec2 at{c.x, Screen::size().y - c.y};
        InputInjector::TouchDown(3, at);
        Frame();
        InputInjector::TouchUp(3, at);
        Frame();
    }
    MergeCreature& Place(int level, Vec2 at, bool grown = true) {
        MergeCreature& c = p->SpawnCreature(level, at, false);
        if (grown) Frames(20);  // the 0.25 s grow-in
        return c;
    }
    int CountLevel(int level) const {
        int n = 0;
        for (MergeCreature* c : p->creatures) n += c->level == level;
        return n;
    }
    // Floor top of the jar.
    static constexpr float kFloor = -4.6f;
};

TEST_F(Merge, FourDropsAtOneSpotGiveThreeMergesAndALevelThreeCreature) {
    const int expectedLevels[] = {0, 0, 1, 2};
    for (int level : expectedLevels) {
        EXPECT_EQ(p->currentCreature, level);
        TapAt(0.3f);
        Seconds(1.5);
    }
    Seconds(1.5);
    EXPECT_EQ(Score(), 3);
    ASSERT_EQ(p->creatures.size(), 1u);
    EXPECT_EQ(p->creatures[0]->level, 3);
    EXPECT_EQ(p->currentPlays, 4);
    // From the fifth drop on the levels are random in 0..3.
    for (int i = 0; i < 30; ++i) {
        const int level = p->RandomIndex();
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 3);
    }
}

TEST_F(Merge, ReleasesWithinTheCooldownDropOneCreatureAndTheDropperStaysInTheJar) {
    TapAt(0.f);
    TapAt(0.f);
    Seconds(0.2);
    TapAt(0.f);
    EXPECT_EQ(p->currentPlays, 1);
    EXPECT_EQ(p->creatures.size(), 1u);
    Seconds(0.5);
    TapAt(-100.f);  // far past the left wall
    EXPECT_EQ(p->currentPlays, 2);
    EXPECT_FLOAT_EQ(p->transform().position().x, -p->xLimit);
    // The keyboard steers and drops too.
    Seconds(0.6);
    InputInjector::PressKey("right");
    Seconds(0.5);
    InputInjector::ReleaseKey("right");
    Frame();
    EXPECT_NEAR(p->transform().position().x, -p->xLimit + 0.5f * p->keyboardSpeed, 0.2f);
    InputInjector::TapKey("space");
    Frames(2);
    EXPECT_EQ(p->currentPlays, 3);
}

TEST_F(Merge, EqualGrownCreaturesFuseAtTheirMidpointOnlyOnceAndNeverPastTheLastLevel) {
    // Two level-2 creatures side by side on the floor.
    const float r = p->RadiusOf(2);
    Place(2, {-r + 0.02f, kFloor + r}, false);
    Place(2, {r - 0.02f, kFloor + r}, false);
    Frames(2);  // touching while still growing in: no merge yet
    EXPECT_EQ(CountLevel(2), 2);
    Seconds(0.5);
    EXPECT_EQ(CountLevel(2), 0);
    ASSERT_EQ(CountLevel(3), 1);
    EXPECT_EQ(Score(), 1);
    for (MergeCreature* c : p->creatures) {
        if (c->level == 3) {
            EXPECT_NEAR(c->transform().position().x, 0.f, 0.1f);
        }
    }

    // Three touching at once: one pair fuses, the third stays.
    const float r0 = p->RadiusOf(0);
    Place(0, {-1.8f, kFloor + r0}, false);
    Place(0, {-1.8f + 2 * r0 - 0.02f, kFloor + r0}, false);
    Place(0, {-1.8f + 4 * r0 - 0.04f, kFloor + r0}, false);
    Seconds(0.4);
    EXPECT_EQ(CountLevel(1), 1);
    EXPECT_EQ(CountLevel(0), 1);
    EXPECT_EQ(Score(), 2);

    // Two of the last level stay two.
    const int last = p->levelCount() - 1;
    const float rl = p->RadiusOf(last);
    Place(last, {-rl + 0.02f, 0.f});
    Place(last, {rl - 0.02f, 0.f});
    Seconds(1);
    EXPECT_EQ(CountLevel(last), 2);
}

TEST_F(Merge, TheDangerZoneEndsTheGameAfterThreeSecondsInARowAndAReviveClearsIt) {
    MergeCreature& c = Place(1, {0.f, 0.f});
    auto* rb = c.gameObject().GetComponent<Rigidbody2D>();
    rb->SetGravityScale(0);
    rb->SetVelocity({0, 0});
    rb->SetPosition({0.f, 3.f});
    Seconds(2.8);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    rb->SetPosition({0.f, 0.f});  // out of the zone, then back: the count starts again
    Seconds(0.3);
    EXPECT_EQ(c.gameOverTimer, 0.f);
    rb->SetPosition({0.f, 3.f});
    Seconds(2.8);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    Seconds(0.4);
    ASSERT_TRUE(GameOverPanel::isGameOver());
    EXPECT_FALSE(p->canMove);

    // A skip token pays for the revive: the creature in the zone goes, the game goes on.
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_TRUE(p->creatures.empty());
    EXPECT_TRUE(p->canMove);
    Seconds(4);
    EXPECT_FALSE(GameOverPanel::isGameOver());
}

TEST_F(Merge, MiniSizeShrinksEveryCreatureAndThePreview) {
    p->SetMiniSize();
    p->GenerateCreature();
    MergeCreature& c = Place(2, {0.f, 0.f});
    Frames(10);
    EXPECT_NEAR(c.transform().localScale().x, PlayerSuika::kMiniScale, 1e-4);
    EXPECT_NEAR(p->previewSprite->transform().localScale().x, PlayerSuika::kMiniScale, 1e-3);
}

TEST(MergeContentFile, TheShippedFileLoadsCleanAndBadValuesAreNamed) {
    std::vector<std::string> errors;
    MergeContent c = MergeContent::Load("minigames/merge.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(c.levels.size(), 10u);

    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"creatures": [{"name": "a", "radius": 0.3}]})", "creatures"},
        {R"({"creatures": [{"name":"a","radius":0.3},{"name":"b","radius":0.2},{"name":"c","radius":0.4},
            {"name":"d","radius":0.5},{"name":"e","radius":0.6},{"name":"f","radius":0.7},
            {"name":"g","radius":0.8},{"name":"h","radius":0.9}]})", "creatures[1].radius"},
        {R"({"xLimit": -1})", "xLimit"},
        {R"({"dropCooldown": "soon"})", "dropCooldown"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("merge-content-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    for (const Case& k : cases) {
        std::ofstream(dir / "minigames/merge.json") << k.json;
        errors.clear();
        MergeContent bad = MergeContent::Load("minigames/merge.json", errors);
        ASSERT_EQ(errors.size(), 1u) << k.json;
        EXPECT_NE(errors[0].find(std::string(": ") + k.key + ":"), std::string::npos) << errors[0];
        EXPECT_EQ(bad.levels.size(), MergeContent::Defaults().levels.size());
        EXPECT_GT(bad.xLimit, 0.f);
    }
    unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace minigametest
