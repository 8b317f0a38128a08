// Pofo Miner in its real scene: digging and its points, the block draw, defusing by holding,
// blasts with and without a shield, and play after a revive.
#include "GameFixture.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/games/miner/MineDifuseButton.h"
#include "game/minigames/games/miner/MinerPlayer.h"

namespace minigametest {
namespace {

using Type = MinableCubeType;

struct Miner : GameFixture {
    MinerPlayer* miner = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        OpenRegistered(28);
        StartPlaying();
        miner = MinerPlayer::instance;
        ASSERT_NE(miner, nullptr);
        miner->random = Script({});  // every new block stone
    }
    void Dig() {
        InputInjector::TapKey("space");
        Seconds(0.4);
    }
    void SetTop(Type t, size_t at = 0) { miner->activeCubes[at]->EnableMinableCube(t); }
    // Lands the dig that put `t` on top, so the defuse button comes up as in play.
    void DigOnto(Type t) {
        SetTop(t, 1);
        Dig();
    }
    void HoldD(double seconds) {
        InputInjector::PressKey("d");
        Seconds(seconds);
        InputInjector::ReleaseKey("d");
        Frame();
    }
    int Score() const { return GameplayStats::instance->score; }
    MineDifuseButton& Button() const { return *miner->mineDifuseButton; }
    bool ButtonShown() const { return Button().gameObject().activeInHierarchy(); }
};

TEST(MinerDraw, TheFirstPassingDrawPicksTheBlock) {
    struct Case {
        std::deque<float> r;
        Type type;
    } cases[] = {
        {{0.19f, 0.f, 0.f, 0.f, 0.f}, Type::Coal},     {{0.2f, 0.14f, 0.f, 0.f, 0.f}, Type::Iron},
        {{0.5f, 0.15f, 0.09f, 0.f, 0.f}, Type::Gold},  {{0.5f, 0.5f, 0.1f, 0.01f, 0.f}, Type::Diamond},
        {{0.5f, 0.5f, 0.5f, 0.02f, 0.19f}, Type::Tnt}, {{0.5f, 0.5f, 0.5f, 0.5f, 0.2f}, Type::Stone},
    };
    for (const Case& c : cases) {
        auto draw = GameFixture::Script(c.r);
        EXPECT_EQ(MinableCube::DrawType(draw), c.type);
        EXPECT_FLOAT_EQ(draw(), 0.99f) << "five numbers are drawn every time";
    }
    const int points[] = {1, 2, 3, 5, 10, 1};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(MinableCube::PointsFor(Type(t)), points[t]);
}

TEST_F(Miner, FiveDigsOfTheStartingStoneScoreFiveAndADigWaitsForTheLast) {
    miner->random = nullptr;
    for (int i = 0; i < 5; ++i) Dig();
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(miner->digs, 5);
    EXPECT_FLOAT_EQ(miner->pofoY, -5.f);
    EXPECT_EQ(miner->activeCubes.size(), 5u);
    // Taps during a swing are ignored.
    InputInjector::TapKey("space");
    Frame();
    InputInjector::TapKey("space");
    Seconds(0.4);
    EXPECT_EQ(miner->digs, 6);
    // Ores pay by kind.
    miner->random = Script({});
    const int before = Score();
    SetTop(Type::Gold);
    Dig();
    SetTop(Type::Diamond);
    Dig();
    EXPECT_EQ(Score() - before, 15);
    EXPECT_EQ(TextAt("MinigameCanvas/Playfield/OreText"), "DIAMANTE!");
}

TEST_F(Miner, HoldingTheFuseForASecondDefusesAndLettingGoEmptiesIt) {
    DigOnto(Type::Tnt);
    ASSERT_TRUE(ButtonShown());
    HoldD(0.9);
    EXPECT_FLOAT_EQ(Button().fill, 0.f);
    EXPECT_EQ(miner->TopType(), Type::Tnt);
    const int before = Score();
    HoldD(1.1);
    Seconds(0.4);
    EXPECT_EQ(Score() - before, 1);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(miner->TopType(), Type::Stone);
    EXPECT_FALSE(GameOverPanel::isGameOver());
}

TEST_F(Miner, ExplosivesInARowEachGetAFreshButton) {
    SetTop(Type::Tnt, 1);
    SetTop(Type::Tnt, 2);
    Dig();
    ASSERT_TRUE(ButtonShown());
    HoldD(1.1);
    Seconds(0.4);
    // The second is on top while the button never went away from the player's view.
    ASSERT_EQ(miner->TopType(), Type::Tnt);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Button().finished);
    EXPECT_LT(Button().fill, 0.1f);
    HoldD(1.1);
    Seconds(0.4);
    EXPECT_EQ(miner->TopType(), Type::Stone);
    EXPECT_FALSE(GameOverPanel::isGameOver());
}

TEST_F(Miner, AnArmedExplosiveEndsTheGameAndAfterARevivePlayGoesOn) {
    DigOnto(Type::Tnt);
    HoldD(0.5);
    const int before = Score();
    Dig();
    EXPECT_TRUE(GameOverPanel::isGameOver());
    EXPECT_EQ(Score(), before);
    EXPECT_FALSE(ButtonShown());
    const int digs = miner->digs;
    Dig();
    EXPECT_EQ(miner->digs, digs);
    // Revived with a skip token: digging works again, and an explosive now on top has its
    // button back, empty.
    SetTop(Type::Tnt);
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    ASSERT_FALSE(GameOverPanel::isGameOver());
    EXPECT_FALSE(miner->isMining);
    EXPECT_TRUE(ButtonShown());
    EXPECT_FLOAT_EQ(Button().fill, 0.f);
    HoldD(1.1);
    Seconds(0.4);
    Dig();
    EXPECT_EQ(miner->digs, digs + 2);
    EXPECT_EQ(Score(), before + 2);
}

TEST_F(Miner, AShieldTakesOneBlastAndDiggingGoesOn) {
    miner->ActivateShield();
    DigOnto(Type::Tnt);
    const int before = Score();
    Dig();
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_FALSE(miner->shieldActive);
    EXPECT_EQ(Score(), before);
    Dig();
    EXPECT_EQ(Score(), before + 1);
    DigOnto(Type::Tnt);
    Dig();
    EXPECT_TRUE(GameOverPanel::isGameOver());
}

}  // namespace
}  // namespace minigametest
