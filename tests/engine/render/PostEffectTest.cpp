/*
 * Checks the post effect on raw pixel buffers first and then through a renderer. The buffer tests
 * build a frame, hand it to ApplyPostEffect and compare the changed pixels, mostly on a single
 * pixel so that a colour change can be read directly. The last test sets the effect on an
 * offscreen renderer, draws a quad and reads a pixel back after EndFrame. Most expectations are
 * inequalities with a margin, so they pin the direction and rough size of a change rather than
 * exact colours.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NullRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

std::vector<Color8> Fill(int w, int h, Color8 c) { return std::vector<Color8>(size_t(w) * h, c); }

// A one-pixel frame has a stride of 4 bytes. The drug cases that come through here set
// wobblePixels to 0, leaving the hue turn as the only change to look at.
Color8 Pass(Color8 c, const PostEffectSettings& s) {
    auto px = Fill(1, 1, c);
    ApplyPostEffect(px.data(), 1, 1, 4, s);
    return px[0];
}

// Zero for any grey and larger the more saturated the colour: {150, 110, 100} gives 50, so the
// neon result below has to exceed 70.
int Spread(Color8 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST(PostEffect, OffLeavesTheFrameAndNeonSaturatesAndBrightens) {
    const Color8 muted{150, 110, 100, 255}, grey{100, 100, 100, 255};
    EXPECT_EQ(Pass(muted, {}), muted);
    EXPECT_FALSE(PostEffectSettings{}.Active());

    const Color8 glow = Pass(muted, {.neon = 1.f});
    EXPECT_GT(Spread(glow), Spread(muted) + 20);
    EXPECT_GT(glow.r, muted.r);
    const Color8 lit = Pass(grey, {.neon = 1.f});
    EXPECT_EQ(lit.r, lit.g);  // grey stays grey, only lighter
    EXPECT_EQ(lit.g, lit.b);
    EXPECT_GT(lit.r, grey.r);
    EXPECT_EQ(lit.a, 255);
    // Half the weight lands between.
    const Color8 half = Pass(muted, {.neon = 0.5f});
    EXPECT_GT(Spread(half), Spread(muted));
    EXPECT_LT(Spread(half), Spread(glow));
}

TEST(PostEffect, DrugTurnsTheHueWithTimeAndSwaysTheRows) {
    const Color8 red{230, 20, 20, 255};
    // A third of a turn (time 4/3 s at a quarter turn per second) makes red green, two
    // thirds blue.
    const Color8 third = Pass(red, {.drug = 1.f, .time = 4.f / 3.f, .wobblePixels = 0});
    EXPECT_GT(third.g, third.r + 100);
    EXPECT_GT(third.g, third.b + 100);
    const Color8 twoThirds = Pass(red, {.drug = 1.f, .time = 8.f / 3.f, .wobblePixels = 0});
    EXPECT_GT(twoThirds.b, twoThirds.r + 100);

    // A bright column in the middle of a dark frame: the rows move it by different amounts,
    // the edge pixels fill the gaps, nothing leaves the frame.
    const int w = 64, h = 32;
    auto px = Fill(w, h, {0, 0, 0, 255});
    for (int y = 0; y < h; ++y) px[size_t(y) * w + 32] = {255, 255, 255, 255};
    ApplyPostEffect(px.data(), w, h, w * 4, {.drug = 1.f, .time = 0.f, .wobblePixels = 10.f});
    std::vector<int> columns;
    for (int y = 0; y < h; ++y) {
        int found = -1, bright = 0;
        // Red above 128 marks the column. The gaps are filled from the dark edge pixels, so a row
        // with two bright pixels has smeared or doubled the column and a row with none has lost
        // it.
        for (int x = 0; x < w; ++x)
            if (px[size_t(y) * w + x].r > 128) found = x, ++bright;
        EXPECT_EQ(bright, 1) << y;
        columns.push_back(found);
    }
    // At least one row must move 8 pixels right and another 8 pixels left, out of the 10 asked
    // for. A column starting at 32 of 64 has room for that on both sides.
    EXPECT_GE(*std::max_element(columns.begin(), columns.end()), 32 + 8);
    EXPECT_LE(*std::min_element(columns.begin(), columns.end()), 32 - 8);
}

TEST(PostEffect, BlueFirstPixelsGetTheSameLookAndRowsMayBePadded) {
    const Color8 c{200, 90, 40, 255};
    const PostEffectSettings s{.drug = 0.7f, .neon = 0.f, .time = 1.1f, .wobblePixels = 0};
    const Color8 rgba = Pass(c, s);
    std::vector<Color8> bgra(1, Color8{c.b, c.g, c.r, c.a});
    ApplyPostEffect(bgra.data(), 1, 1, 4, s, /*bgra=*/true);
    EXPECT_EQ((Color8{bgra[0].b, bgra[0].g, bgra[0].r, bgra[0].a}), rgba);
    // Two rows of three pixels with a pixel of padding each: the padding is left alone.
    std::vector<Color8> padded(8, c);
    padded[3] = padded[7] = {1, 2, 3, 4};
    // The stride of 16 bytes is four pixels: indices 0 to 2 and 4 to 6 are the picture, 3 and 7
    // the padding. Index 4 starts the second row, so it comes out right only if rows are stepped
    // by stride and not by width.
    ApplyPostEffect(padded.data(), 3, 2, 16, s);
    EXPECT_EQ(padded[4], rgba);
    EXPECT_EQ(padded[3], (Color8{1, 2, 3, 4}));
    EXPECT_EQ(padded[7], (Color8{1, 2, 3, 4}));
}

TEST(PostEffect, TheRendererRunsItOverTheDrawnFrameAndTheNullRendererIgnoresIt) {
    auto renderer = SdlRenderer::OpenOffscreen({32, 32}, {32.f, 32.f});
    ASSERT_NE(renderer, nullptr);
    Quad q;
    q.position = {0, 0};
    q.pivot = {0, 0};
    q.size = {32, 32};
    q.tint = Color{0.9f, 0.08f, 0.08f, 1};
    auto frame = [&] {
        renderer->BeginFrame();
        renderer->Draw(q);
        renderer->EndFrame();
        return renderer->ReadPixels()->At(5, 5);
    };
    const Color8 plain = frame();
    EXPECT_GT(plain.r, 200);
    renderer->SetPostEffect({.drug = 1.f, .time = 4.f / 3.f, .wobblePixels = 0});
    const Color8 turned = frame();
    EXPECT_GT(turned.g, turned.r + 100);
    // Default settings must bring back exactly the first colour, so nothing of the earlier effect
    // may stay behind in the renderer or its frame.
    renderer->SetPostEffect({});
    EXPECT_EQ(frame(), plain);

    NullRenderer null;
    null.SetPostEffect({.neon = 1.f});
    null.BeginFrame();
    null.Draw(q);
    null.EndFrame();
    EXPECT_EQ(null.Draws().size(), 1u);
}

}  // namespace
}  // namespace engine
