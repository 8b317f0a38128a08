// Fenko Barber: painting the mask (inside the texture only), the hair count and its
// threshold, refusing a guide that starts under it, the customers' odds, and the real scene:
// a shaved customer scores by character and a new face sits; the clock ends the game.
#include <gtest/gtest.h>

#include <memory>

#include "TouchGameFixture.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/games/barber/BarberScene.h"
#include "game/minigames/games/barber/FenkoShaver.h"
#include "game/minigames/games/barber/FenkoTurns.h"
#include "game/minigames/games/barber/MaskDrawing.h"

namespace minigametest {
namespace {

// A guide `w` x `h` with the first `hair` pixels (row by row) red.
std::shared_ptr<const engine::Image> Guide(int w, int h, int hair) {
    engine::Image g(w, h, {0, 255, 255, 255});
    for (int i = 0; i < hair; ++i) g.Data()[i] = {255, 0, 0, 255};
    return std::make_shared<const engine::Image>(std::move(g));
}

struct MaskFixture : ::testing::Test {
    void SetUp() override { World::Clear(); }
    void TearDown() override { World::Clear(); }
    MaskDrawing& Mask(std::shared_ptr<const engine::Image> guide) {
        auto& m = GameObject::Create("Face").AddComponent<MaskDrawing>();
        EXPECT_TRUE(m.AcceptGuide(std::move(guide)));
        m.ClearMask();
        return m;
    }
};

TEST_F(MaskFixture, ADiscClearsTheHairUnderItAndStaysInsideTheTexture) {
    MaskDrawing& m = Mask(Guide(40, 30, 40 * 30));
    EXPECT_EQ(m.CheckIfGuideIsCorrect(20).count, 1200);
    m.DrawOnMask(20, 15, 3);
    // Columns ±i with rows ±ceil(sqrt(9 - i²)): 7 (i 0) + 2·7 (i 1) + 2·7 (i 2) + 2·1 (i 3) = 37 pixels.
    EXPECT_EQ(m.CheckIfGuideIsCorrect(20).count, 1200 - 37);
    EXPECT_EQ(m.cols[size_t(15 * 40 + 20)], (engine::Color8{255, 255, 255, 255}));
    EXPECT_EQ(m.guideCols[size_t(15 * 40 + 23)], (engine::Color8{0, 255, 255, 255}));
    EXPECT_EQ(m.guideCols[size_t(15 * 40 + 24)].r, 255) << "just outside the disc";
    // At a corner only the quarter inside is painted, and nothing wraps to the next row.
    m.ClearMask();
    m.DrawOnMask(0, 0, 3);
    EXPECT_EQ(m.CheckIfGuideIsCorrect(20).count, 1200 - (4 + 4 + 4 + 1));
    EXPECT_EQ(m.guideCols[size_t(1 * 40 + 39)].r, 255);
    m.DrawOnMask(39, 29, 2);
    EXPECT_EQ(m.guideCols[size_t(29 * 40 + 39)].r, 0);
}

TEST_F(MaskFixture, DoneBelowTheThresholdAndGuidesUnderItAreRefused) {
    struct Case {
        int hair;
        bool done;
    } cases[] = {{21, false}, {20, false}, {19, true}, {0, true}};
    for (const Case& c : cases) {
        MaskDrawing& m = Mask(Guide(10, 10, 100));
        // Shave all but `hair` pixels: the guide's hair is the first 100 pixels.
        for (int i = c.hair; i < 100; ++i) m.guideCols[size_t(i)] = {0, 255, 255, 255};
        const MaskCheck check = m.CheckIfGuideIsCorrect(20);
        EXPECT_EQ(check.count, c.hair);
        EXPECT_EQ(check.done, c.done) << c.hair;
    }
    auto& refused = GameObject::Create("Face").AddComponent<MaskDrawing>();
    EXPECT_FALSE(refused.AcceptGuide(Guide(10, 10, 19)));
    EXPECT_EQ(refused.guideTexture, nullptr);
    EXPECT_TRUE(refused.AcceptGuide(Guide(10, 10, 20)));
}

TEST(BarberCharacters, QuimoComesOnlyAfterFenkoAndAboutOneTimeInFive) {
    Random::Seed(11);
    CharacterRandom::ch = Character::Undefined;
    EXPECT_EQ(CharacterRandom::RandomizeCharacter(), Character::Fenko);
    CharacterRandom::ch = Character::Quimo;
    EXPECT_EQ(CharacterRandom::RandomizeCharacter(), Character::Fenko);
    int quimos = 0;
    for (int i = 0; i < 10000; ++i) {
        CharacterRandom::ch = Character::Fenko;
        quimos += CharacterRandom::RandomizeCharacter() == Character::Quimo;
    }
    EXPECT_NEAR(quimos, 2000, 200);
}

struct BarberScene : TouchGameFixture {
    void SetUp() override {
        TouchGameFixture::SetUp();
        OpenRealGame(kBarberId);
        Seconds(0.6);
        ASSERT_NE(FenkoTurns::instance, nullptr);
        ASSERT_NE(FenkoTurns::instance->GetCurrentMask(), nullptr);
    }
    static FenkoTurns& Turns() { return *FenkoTurns::instance; }
    static MaskDrawing& Mask() { return *FenkoTurns::instance->GetCurrentMask(); }
    static void ShaveAll() {
        MaskDrawing& m = Mask();
        for (int row = 0; row < m.height; row += 4)
            for (int col = 0; col < m.width; col += 4) m.DrawOnMask(col, row, 4);
    }
};

TEST_F(BarberScene, TheRazorShavesWhereTheFingerLeadsAndIsOffTheFaceElsewhere) {
    const int before = Mask().CheckIfGuideIsCorrect(0).count;
    ASSERT_GT(before, 1000);
    // Find a hair pixel, put the razor's tip on it and stroke sideways.
    int col = -1, row = -1;
    for (int i = 0; i < Mask().width * Mask().height && col < 0; ++i)
        if (Mask().guideCols[size_t(i)].r > 127) col = i % Mask().width + 10, row = i / Mask().width + 6;
    const Vec2 c = Mask().area->worldCenter(), s = Mask().area->size();
    const Vec2 tip{c.x + (float(col) / float(Mask().width) - 0.5f) * s.x, c.y + (0.5f - float(row) / float(Mask().height)) * s.y};
    const Vec2 off = FenkoShaver::instance->TipFor({0, 0});
    InputInjector::TouchDownCanvas(0, {tip.x - off.x, tip.y - off.y});
    Frame();
    InputInjector::TouchMoveCanvas(0, {tip.x - off.x + 120, tip.y - off.y});
    Frame();
    InputInjector::TouchUpCanvas(0, {tip.x - off.x + 120, tip.y - off.y});
    Frame();
    const int after = Mask().CheckIfGuideIsCorrect(0).count;
    EXPECT_LT(after, before - 100);
    // Far off the face the razor shaves nothing.
    InputInjector::TouchDownCanvas(0, {60, 1500});
    Frame();
    InputInjector::TouchUpCanvas(0, {60, 1500});
    Frame();
    EXPECT_EQ(Mask().CheckIfGuideIsCorrect(0).count, after);
}

TEST_F(BarberScene, AShavedCustomerScoresByCharacterWithinASecondAndTheNextSits) {
    for (int customer = 0; customer < 6; ++customer) {
        const Character who = Turns().currentCharacter();
        const int seat = Turns().currentFenko, score = Score();
        ShaveAll();
        Seconds(1.05);
        EXPECT_EQ(Score() - score, who == Character::Quimo ? 2 : 1) << customer;
        EXPECT_NE(Turns().currentFenko, seat) << "the other seat takes the next customer";
        EXPECT_GT(Mask().CheckIfGuideIsCorrect(0).count, 1000) << "a fresh face, full of hair";
        Seconds(0.6);
    }
    EXPECT_EQ(Turns().served, 6);
}

TEST_F(BarberScene, TheTimeLimitEndsTheGame) {
    Seconds(60);
    EXPECT_FALSE(Over());
    Seconds(1.5);
    EXPECT_TRUE(Over());
    EXPECT_FALSE(Turns().IsInGameplay());
    // A customer shaved under the game-over panel scores nothing.
    ShaveAll();
    Seconds(1.2);
    EXPECT_EQ(Score(), 0);
}

}  // namespace
}  // namespace minigametest
