// Pofo Find: where the picture may hide and how it is tinted, and the real scene: a tap on
// the picture scores once per flash and moves it, the clock ends the game, and the picture
// stays on screen at any window shape.
#include <gtest/gtest.h>

#include <cmath>

#include "TouchGameFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EconomySystem.h"
#include "game/minigames/games/find/FindRules.h"
#include "game/minigames/games/find/FindScene.h"
#include "game/minigames/games/find/FindingPofo.h"

namespace minigametest {
namespace {

TEST(FindRules, TheHidingAreaKeepsItsMarginsAndNeverTurnsInsideOut) {
    struct Case {
        float width, top;
        FindArea expected;
    } cases[] = {
        {1080, 1590, {50, 930, 50, 1440}},
        {3413, 1590, {50, 3263, 50, 1440}},
        {150, 180, {50, 50, 50, 50}},  // smaller than the margins: a single point, not a flipped range
        {0, 0, {50, 50, 50, 50}},
    };
    for (const Case& c : cases) {
        const FindArea a = FindRules::HidingArea(c.width, c.top);
        EXPECT_FLOAT_EQ(a.minX, c.expected.minX) << c.width;
        EXPECT_FLOAT_EQ(a.maxX, c.expected.maxX) << c.width;
        EXPECT_FLOAT_EQ(a.minY, c.expected.minY) << c.top;
        EXPECT_FLOAT_EQ(a.maxY, c.expected.maxY) << c.top;
    }
}

TEST(FindRules, HsvToRgbBySixtyDegreeSectors) {
    struct Case {
        float h, s, v, r, g, b;
    } cases[] = {
        {0, 1, 1, 1, 0, 0},         {60, 1, 1, 1, 1, 0},     {120, 1, 1, 0, 1, 0},
        {180, 1, 1, 0, 1, 1},       {240, 1, 1, 0, 0, 1},    {300, 1, 1, 1, 0, 1},
        {30, 1, 1, 1, 0.5f, 0},     {359, 1, 1, 1, 0, 1.f / 60.f},
        {360, 1, 1, 1, 0, 0},       {200, 0.5f, 0.8f, 0.4f, 2.f / 3.f, 0.8f},
        {90, 0, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        const Color col = FindRules::HSVtoRGB(c.h, c.s, c.v);
        EXPECT_NEAR(col.r, c.r, 1e-5f) << c.h;
        EXPECT_NEAR(col.g, c.g, 1e-5f) << c.h;
        EXPECT_NEAR(col.b, c.b, 1e-5f) << c.h;
        EXPECT_FLOAT_EQ(col.a, 1.f);
    }
}

struct FindScene : TouchGameFixture {
    static engine::ui::RectTransform& Picture() { return *engine::ui::RectTransform::Of(FindingPofo::instance->img->gameObject()); }
};

TEST_F(FindScene, ATapOnTheHiddenPofoScoresOncePerFlashAndHidesItAnew) {
    OpenRealGame(kFindId);
    Seconds(0.5);  // the opening flash
    ASSERT_NE(FindingPofo::instance, nullptr);
    const Vec2 before = Picture().anchoredPosition();
    const Vec2 at = CenterOf("MinigameCanvas/Playfield/Area/Pofo");
    // A tap well away from the picture is no find.
    const Vec2 miss{at.x < 540 ? at.x + 400 : at.x - 400, at.y};
    TapScreen(miss);
    Seconds(0.5);
    EXPECT_EQ(Score(), 0);

    TapScreen(at);
    EXPECT_EQ(Score(), 0) << "the point comes at full white";
    Seconds(0.5);
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(FindingPofo::instance->found, 1);
    const Vec2 after = Picture().anchoredPosition();
    EXPECT_GT(std::hypot(after.x - before.x, after.y - before.y), 1.f);
    const float alpha = FindingPofo::instance->img->color.a;
    EXPECT_GE(alpha, 0.15f);
    EXPECT_LE(alpha, 0.35f);
    EXPECT_GE(Picture().size().x, 0.2f * 512.f - 0.01f);
    EXPECT_LE(Picture().size().x, 0.225f * 512.f + 0.01f);

    // Two taps inside one flash: the second restarts it, and the find counts once.
    const Vec2 next = CenterOf("MinigameCanvas/Playfield/Area/Pofo");
    TapScreen(next);
    TapScreen(next);
    Seconds(0.6);
    EXPECT_EQ(Score(), 2);
}

TEST_F(FindScene, TheClockEndsTheGameAndARevivePutsTimeBack) {
    OpenRealGame(kFindId);
    Seconds(59);
    EXPECT_FALSE(Over());
    EXPECT_EQ(TextAt("MinigameCanvas/Playfield/TopBar/Clock"), "TIEMPO:\n00:02");  // 60 s reach zero at 61
    Seconds(2.2);
    ASSERT_TRUE(Over());
    // A picture tapped under the game-over panel scores nothing.
    FindingPofo::instance->EarnPoint();
    Seconds(0.5);
    EXPECT_EQ(Score(), 0);

    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    EXPECT_FALSE(Over());
    EXPECT_EQ(TextAt("MinigameCanvas/Playfield/TopBar/Clock"), "TIEMPO:\n00:20");
    Seconds(19);
    EXPECT_FALSE(Over());
    Seconds(2.5);
    EXPECT_TRUE(Over());
}

TEST_F(FindScene, FiveHundredHidingsStayOnScreenAtAnyWindowShape) {
    struct Case {
        int width, height;
    } cases[] = {{1920, 1080}, {1080, 1920}, {2160, 3840}, {720, 1600}};
    OpenRealGame(kFindId);
    Seconds(0.5);
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Frames(2);
        auto* canvas = FindingPofo::instance->img->gameObject().GetComponentInParent<engine::ui::Canvas>();
        const float scale = canvas->rootCanvas().scaleFactor();
        float rightmost = 0, topmost = 0;
        for (int i = 0; i < 500; ++i) {
            FindingPofo::instance->MoveToRandPoint();
            const Vec2 centre = Picture().worldCenter() * scale;
            const Vec2 half = Picture().size() * (0.5f * scale);
            ASSERT_GE(centre.x - half.x, 0.f) << c.width << "x" << c.height << " move " << i;
            ASSERT_LE(centre.x + half.x, float(c.width)) << c.width << "x" << c.height << " move " << i;
            ASSERT_GE(centre.y - half.y, 0.f) << c.width << "x" << c.height << " move " << i;
            ASSERT_LE(centre.y + half.y, float(c.height)) << c.width << "x" << c.height << " move " << i;
            rightmost = std::max(rightmost, centre.x + half.x);
            topmost = std::max(topmost, centre.y + half.y);
        }
        // It hides over the whole field, not in a corner of it.
        EXPECT_GT(rightmost, 0.8f * float(c.width)) << c.width << "x" << c.height;
        EXPECT_GT(topmost, 0.7f * float(c.height)) << c.width << "x" << c.height;
    }
}

}  // namespace
}  // namespace minigametest
