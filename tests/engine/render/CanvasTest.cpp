/*
 * Paints on small canvases and compares single pixels with values worked out by hand. PixelAt
 * returns colour not multiplied by alpha, so a half-covered red pixel reads as full red with alpha
 * 0.5. Pixels are sampled at their centres, which explains the half-pixel shifts in the expected
 * values.
 */
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"

namespace engine {
namespace {

void ExpectColor(const Color& got, const Color& want, float tol, const char* what) {
    EXPECT_NEAR(got.r, want.r, tol) << what;
    EXPECT_NEAR(got.g, want.g, tol) << what;
    EXPECT_NEAR(got.b, want.b, tol) << what;
    EXPECT_NEAR(got.a, want.a, tol) << what;
}

TEST(Canvas, CompositesCoverageAsAlpha) {
    Canvas c(40, 40);
    // The left edge at 10.5 splits pixel 10 in half, giving it alpha 0.5.
    c.Fill(Path::Rect({10.5f, 0.f, 20.f, 40.f}), Color{1.f, 0.f, 0.f, 1.f});
    ExpectColor(c.PixelAt(10, 5), {1.f, 0.f, 0.f, 0.5f}, 1e-3f, "half-covered edge");
    ExpectColor(c.PixelAt(20, 5), {1.f, 0.f, 0.f, 1.f}, 1e-3f, "inside");
    // Half-transparent blue over the red.
    c.Fill(Path::Rect({0.f, 0.f, 40.f, 40.f}), Color{0.f, 0.f, 1.f, 0.5f});
    ExpectColor(c.PixelAt(20, 5), {0.5f, 0.f, 0.5f, 1.f}, 1e-3f, "source over");
    ExpectColor(c.PixelAt(2, 5), {0.f, 0.f, 1.f, 0.5f}, 1e-3f, "over transparent");

    Image img = c.ToImage();
    // 0.5 times 255 is 127.5, which rounds up to 128.
    EXPECT_EQ(img.At(20, 5), (Color8{128, 0, 128, 255}));
}

TEST(Canvas, GradientsRunBetweenTheirStops) {
    Canvas c(100, 100);
    c.Fill(Path::Rect({0.f, 0.f, 100.f, 50.f}), Paint::Linear({0.f, 0.f}, {100.f, 0.f}, colors::Black, colors::White));
    c.Fill(Path::Rect({0.f, 50.f, 100.f, 50.f}),
           Paint::Radial({50.f, 75.f}, 20.f, Color{1.f, 0.f, 0.f, 1.f}, Color{1.f, 0.f, 0.f, 0.f}));
    // The centre of pixel 0 lies at 0.5 of 100, hence 0.005; pixels 49 and 99 give 0.495 and 0.995
    // in the same way.
    EXPECT_NEAR(c.PixelAt(0, 10).r, 0.005f, 0.01f);
    EXPECT_NEAR(c.PixelAt(49, 10).r, 0.495f, 0.01f);
    EXPECT_NEAR(c.PixelAt(99, 10).r, 0.995f, 0.01f);
    EXPECT_NEAR(c.PixelAt(50, 75).a, 1.f, 0.05f);
    // The pixel's centre is about 10.5 from the middle of a gradient of radius 20, so alpha is
    // near 0.47, within the tolerance.
    EXPECT_NEAR(c.PixelAt(60, 75).a, 0.5f, 0.05f);
    EXPECT_EQ(c.PixelAt(80, 75).a, 0.f);
    // A fade to a transparent stop keeps its colour (premultiplied interpolation).
    EXPECT_NEAR(c.PixelAt(60, 75).r, 1.f, 1e-3f);
}

TEST(Canvas, TransformScalesPathsAndPaints) {
    Canvas c(64, 64);
    c.Scale(64.f, 64.f);  // draw in a unit square
    // The unit square's 0.5 becomes x = 32, so pixel 31 stays clear. The gradient scales along and
    // runs over all 64 rows.
    c.Fill(Path::Rect({0.5f, 0.f, 0.5f, 1.f}), Paint::Linear({0.f, 0.f}, {0.f, 1.f}, colors::White, colors::Black));
    EXPECT_EQ(c.PixelAt(31, 32).a, 0.f);
    EXPECT_NEAR(c.PixelAt(40, 0).r, 1.f, 0.02f);
    EXPECT_NEAR(c.PixelAt(40, 63).r, 0.f, 0.02f);
}

TEST(Canvas, ClipAndLayers) {
    Canvas c(50, 50);
    c.PushClip(Path::Rect({0.f, 0.f, 25.f, 50.f}));
    c.Fill(Path::Rect({0.f, 0.f, 50.f, 50.f}), colors::White);
    // Without this the layer below, which starts at x = 30, would be clipped away.
    c.PopClip();
    EXPECT_EQ(c.PixelAt(10, 10).a, 1.f);
    EXPECT_EQ(c.PixelAt(30, 10).a, 0.f);

    // A layer is drawn at full strength, then laid down with its opacity and filter.
    c.PushLayer();
    c.Fill(Path::Rect({30.f, 0.f, 20.f, 50.f}), colors::White);
    // The second fill changes nothing inside the layer, as alpha is already 1. Applying the
    // opacity to each fill instead would give 0.75 rather than 0.5.
    c.Fill(Path::Rect({30.f, 0.f, 20.f, 50.f}), colors::White);
    c.PopLayer(0.5f, [](const Color& in, Vec2) { return Color{0.f, in.g, 0.f, in.a}; });
    ExpectColor(c.PixelAt(40, 10), {0.f, 1.f, 0.f, 0.5f}, 1e-3f, "filtered layer");
    ExpectColor(c.PixelAt(10, 10), {1.f, 1.f, 1.f, 1.f}, 1e-3f, "untouched by the layer");
}

TEST(Canvas, ShadowFallsBelowAndFades) {
    Canvas c(100, 100);
    // The offset moves rows 30 to 50 down to 50 to 70.
    c.Shadow(Path::Rect({30.f, 30.f, 40.f, 20.f}), Color{0.f, 0.f, 0.f, 0.8f}, 3.f, {0.f, 20.f});
    EXPECT_NEAR(c.PixelAt(50, 60).a, 0.8f, 0.02f);  // centre of the offset shape
    EXPECT_EQ(c.PixelAt(50, 35).a, 0.f);            // the original place stays clear
    // Both rows lie below the shadow's edge at 70, about 1.5 and 6.5 pixels out, where only the
    // blur reaches.
    float near = c.PixelAt(50, 71).a, far = c.PixelAt(50, 76).a;
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0.f);
}

TEST(Canvas, StrokeIsCentredOnThePath) {
    Canvas c(60, 60);
    c.Stroke(Path::Rect({10.f, 10.f, 40.f, 40.f}), 4.f, colors::White);
    EXPECT_EQ(c.PixelAt(30, 9).a, 1.f);   // 8..12 around the top edge
    EXPECT_EQ(c.PixelAt(30, 11).a, 1.f);
    EXPECT_EQ(c.PixelAt(30, 13).a, 0.f);
    EXPECT_EQ(c.PixelAt(30, 30).a, 0.f);  // hollow
}

}  // namespace
}  // namespace engine
