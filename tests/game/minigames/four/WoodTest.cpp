// Pofo Wood in its real scene: the trunk's drop at any chopping speed, branches by their four
// orientations, the shield, and the keys and tap halves.
#include "GameFixture.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/games/wood/WoodPlayer.h"

namespace minigametest {
namespace {

struct Wood : GameFixture {
    WoodPlayer* wood = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        OpenRegistered(27);
        StartPlaying();
        wood = WoodPlayer::instance;
        ASSERT_NE(wood, nullptr);
    }
    // The scene reloaded, as the restart button does.
    void Restart() {
        MinigameMenu::ResetMinigame();
        Frames(2);
        StartPlaying();
        wood = WoodPlayer::instance;
    }
    void ChopKey(const char* key, int frames = 6) {
        InputInjector::TapKey(key);
        Frames(frames);
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Wood, EveryChopLowersTheTrunkOneSectionHoweverFastTheTapsCome) {
    wood->branchChance = 0.f;
    for (int framesApart : {1, 3, 10}) {
        const int before = wood->chops;
        const float start = wood->columnY;
        for (int i = 0; i < 20; ++i) ChopKey(i % 2 ? "left" : "right", framesApart);
        Frames(10);
        EXPECT_EQ(wood->chops - before, 20) << framesApart;
        EXPECT_FLOAT_EQ(wood->columnY - start, -25.f) << framesApart;
        EXPECT_FLOAT_EQ(wood->textureOffset, float(wood->chops)) << framesApart;
    }
    EXPECT_EQ(Score(), 60);
    EXPECT_FALSE(GameOverPanel::isGameOver());
}

TEST_F(Wood, ABranchHitsPofoOnlyOnItsOwnSide) {
    // (mirrored, turned) -> the side it hits; the branch comes down on the fifth chop.
    struct Case {
        float mirrored, turned;
        int side;
    } cases[] = {{0.9f, 0.9f, 0}, {0.1f, 0.9f, 1}, {0.9f, 0.1f, 1}, {0.1f, 0.1f, 0}};
    for (const Case& c : cases) {
        for (int stand : {0, 1}) {
            Restart();
            wood->random = Script({0.1f, c.mirrored, c.turned});
            for (int i = 0; i < 5; ++i) ChopKey(stand == 0 ? "left" : "right");
            const bool hit = stand == c.side;
            EXPECT_EQ(GameOverPanel::isGameOver(), hit) << c.side << " vs " << stand;
            // The branch passed by is cleared away; the one that hit is left where it is.
            EXPECT_EQ(wood->activeTreePieces.size(), hit ? 1u : 0u);
            EXPECT_EQ(Score(), 5);
        }
    }
}

TEST_F(Wood, AShieldTakesOneBranchAndTheNextOneEndsTheGame) {
    wood->ActivateShield();
    EXPECT_TRUE(Shown("MinigameCanvas/Playfield/ShieldLeft"));
    // Two left branches, spawned on the first and third chops: they reach Pofo on the fifth and seventh.
    wood->random = Script({0.1f, 0.9f, 0.9f, 0.9f, 0.1f, 0.9f, 0.9f});
    for (int i = 0; i < 5; ++i) ChopKey("left");
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_FALSE(wood->shieldActive);
    EXPECT_FALSE(Shown("MinigameCanvas/Playfield/ShieldLeft"));
    EXPECT_EQ(wood->activeTreePieces.size(), 1u);
    ChopKey("left");
    EXPECT_FALSE(GameOverPanel::isGameOver());
    ChopKey("left");
    EXPECT_TRUE(GameOverPanel::isGameOver());
    EXPECT_EQ(Score(), 7);
    // Keys while the panel is up chop nothing; after a revive they do again.
    const int chops = wood->chops;
    ChopKey("right");
    EXPECT_EQ(wood->chops, chops);
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    ChopKey("right");
    EXPECT_EQ(wood->chops, chops + 1);
}

TEST_F(Wood, TheScreenHalvesMovePofoAndChop) {
    wood->branchChance = 0.f;
    Tap("MinigameCanvas/Playfield/TapRight");
    Frames(6);
    EXPECT_EQ(wood->currentSide, 1);
    EXPECT_TRUE(Shown("MinigameCanvas/Playfield/StandRight"));
    EXPECT_FALSE(Shown("MinigameCanvas/Playfield/StandLeft"));
    Tap("MinigameCanvas/Playfield/TapLeft");
    Frames(6);
    EXPECT_EQ(wood->currentSide, 0);
    EXPECT_EQ(wood->chops, 2);
    EXPECT_EQ(Score(), 2);
}

}  // namespace
}  // namespace minigametest
