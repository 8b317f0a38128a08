/*
 * Checks how a screen size becomes a scale factor and a canvas size, first on standalone
 * CanvasScaling values and then through the global Screen. In each table row the canvas is the
 * screen size divided by the scale.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"

using namespace engine;

TEST(CanvasScaling, ScaleFactorAndCanvasSizePerMode) {
    using M = CanvasScaling::Mode;
    struct Case {
        M mode;
        float match;
        Vec2 screen;
        float scale;
        Vec2 canvas;
    };
    // The two ratios are width/1080 and height/1920, so a 1080 square gives 1 and 0.5625. Expand
    // takes the smaller, Shrink the larger, and a match of 0.5 gives sqrt(1 * 0.5625) = 0.75.
    const Case cases[] = {
        {M::Expand, 0.5f, {540, 960}, 0.5f, {1080, 1920}},
        {M::Expand, 0.5f, {1080, 1080}, 0.5625f, {1920, 1920}},   // square: extra width
        {M::Expand, 0.5f, {2160, 1920}, 1.f, {2160, 1920}},
        {M::Shrink, 0.5f, {1080, 1080}, 1.f, {1080, 1080}},
        {M::MatchWidthOrHeight, 0.f, {1080, 1080}, 1.f, {1080, 1080}},
        {M::MatchWidthOrHeight, 1.f, {1080, 1080}, 0.5625f, {1920, 1920}},
        {M::MatchWidthOrHeight, 0.5f, {1080, 1080}, 0.75f, {1440, 1440}},  // geometric mean
    };
    for (auto& c : cases) {
        CanvasScaling s;
        s.mode = c.mode;
        s.match = c.match;
        EXPECT_NEAR(s.ScaleFactor(c.screen), c.scale, 1e-5) << c.screen.x << "x" << c.screen.y;
        Vec2 size = s.CanvasSize(c.screen);
        EXPECT_NEAR(size.x, c.canvas.x, 1e-2);
        EXPECT_NEAR(size.y, c.canvas.y, 1e-2);
    }
}

TEST(CanvasScaling, LandscapeReference) {
    CanvasScaling s;
    s.reference = CanvasScaling::kLandscape;
    EXPECT_FLOAT_EQ(s.ScaleFactor({960, 540}), 0.5f);
    Screen::SetSize(960, 540);
    Screen::SetCanvasScaling(s);
    EXPECT_EQ(Screen::ScreenToCanvas({480, 270}), Vec2(960, 540));
    // Screen is global, so the landscape settings must not reach later tests.
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
}
