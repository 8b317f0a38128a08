/*
 * Checks how the canvas is fitted to an output and what the null renderer records. Quads and texts
 * are submitted between BeginFrame and EndFrame, after which Draws returns them in drawing order
 * with their bounds on the canvas. The list holds just the latest frame, so one renderer can serve
 * several cases in a row. Cached text textures outlive a frame, and the text test counts on that.
 */
#include <gtest/gtest.h>

#include "engine/render/CanvasViewport.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

void ExpectRect(const RectF& got, const RectF& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << what;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << what;
}

TEST(CanvasViewport, FitsThePortraitCanvasWithBars) {
    struct Case { Vec2i output; float scale; RectI area; };
    // For the landscape output the height decides: 1080 / 1920 = 0.5625. The canvas is then 607.5
    // wide, rounded to 608, with a left bar of 656. On the tall phone the width decides and the
    // spare 480 rows split into 240 above and below.
    const Case cases[] = {
        {{1080, 1920}, 1.f, {0, 0, 1080, 1920}},
        {{540, 960}, 0.5f, {0, 0, 540, 960}},
        {{1920, 1080}, 0.5625f, {656, 0, 608, 1080}},  // bars left and right
        {{1080, 2400}, 1.f, {0, 240, 1080, 1920}},     // tall phone: bars top and bottom
    };
    for (const Case& c : cases) {
        CanvasViewport v = FitCanvas({1080.f, 1920.f}, c.output);
        EXPECT_FLOAT_EQ(v.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_EQ(v.area, c.area) << c.output.x << "x" << c.output.y;
        // The round trip holds only while both directions use the same scale and offset.
        Vec2 back = v.ToCanvas(v.ToOutput(Vec2{100.f, 200.f}));
        EXPECT_NEAR(back.x, 100.f, 1e-3f);
        EXPECT_NEAR(back.y, 200.f, 1e-3f);
    }
}

TEST(NullRenderer, DrawsInLayerThenOrderThenSubmissionOrder) {
    NullRenderer r;
    r.BeginFrame();
    // The x position serves as a label, numbering the quads 1 to 5 in the order they are
    // submitted.
    auto quad = [](int layer, int order, float x) {
        Quad q;
        q.layer = layer;
        q.order = order;
        q.position = {x, 0.f};
        q.size = {1.f, 1.f};
        return q;
    };
    r.Draw(quad(1, 0, 1.f));
    r.Draw(quad(0, 5, 2.f));
    r.Draw(quad(0, -1, 3.f));
    r.Draw(quad(0, 5, 4.f));
    r.Draw(quad(-2, 9, 5.f));
    r.EndFrame();
    std::vector<float> xs;
    for (const RecordedDraw& d : r.Draws()) xs.push_back(d.quad.position.x);
    // Layer -2 comes first despite its order of 9. In layer 0, order -1 precedes the two quads of
    // order 5, and these keep their submission order, 2 before 4, so the sort has to be stable.
    EXPECT_EQ(xs, (std::vector<float>{5.f, 3.f, 2.f, 4.f, 1.f}));
    EXPECT_EQ(r.LastFrame().quads, 5);
}

TEST(NullRenderer, BoundsFollowPivotRotationScaleAndClip) {
    struct Case { const char* name; Quad quad; RectF bounds; };
    Quad base;
    base.position = {100.f, 100.f};
    base.size = {40.f, 20.f};
    Quad topLeft = base;
    topLeft.pivot = {0.f, 0.f};
    Quad turned = base;
    // Turning about the centre swaps the sides: 40 by 20 becomes 20 by 40 around (100, 100),
    // starting at (90, 80).
    turned.rotation = 90.f;
    Quad turnedAboutCorner = topLeft;
    turnedAboutCorner.rotation = 90.f;  // clockwise: the quad swings to the left of the pivot
    Quad mirrored = topLeft;
    // The width of 40 times -2 reaches 80 to the left of the pivot, from 20 to 100. The bounds
    // must still report a positive width.
    mirrored.scale = {-2.f, 1.f};
    Quad clipped = topLeft;
    // The quad spans x 100 to 140 and the clip 110 to 120, so just the shared 10 units remain.
    clipped.clip = RectF{110.f, 0.f, 10.f, 1000.f};
    const Case cases[] = {
        {"centred", base, {80.f, 90.f, 40.f, 20.f}},
        {"top-left pivot", topLeft, {100.f, 100.f, 40.f, 20.f}},
        {"quarter turn", turned, {90.f, 80.f, 20.f, 40.f}},
        {"quarter turn about the corner", turnedAboutCorner, {80.f, 100.f, 20.f, 40.f}},
        {"mirrored and stretched", mirrored, {20.f, 100.f, 80.f, 20.f}},
        {"clipped", clipped, {110.f, 100.f, 10.f, 20.f}},
    };
    NullRenderer r;
    for (const Case& c : cases) {
        r.BeginFrame();
        r.Draw(c.quad);
        r.EndFrame();
        ASSERT_EQ(r.Draws().size(), 1u);
        ExpectRect(r.Draws()[0].bounds, c.bounds, c.name);
    }
}

TEST(NullRenderer, TextsBecomeCachedTexturesPlacedByAlignment) {
    NullRenderer r;
    TextStyle style;
    style.size = 48.f;
    style.hAlign = HAlign::Right;
    const RectF box{100.f, 100.f, 600.f, 200.f};
    TextDraw where;
    where.box = box;
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame();
        r.DrawText("Monedas: 120", style, where);
        r.DrawText("", style, where);  // nothing to draw
        r.EndFrame();
    }
    if (r.Text().RasterizedCount() == 0) GTEST_SKIP() << "fonts are not installed";
    // The same text and style drawn in three frames must be rasterized once and then come from the
    // cache.
    EXPECT_EQ(r.Text().RasterizedCount(), 1);
    ASSERT_EQ(r.Draws().size(), 1u);
    EXPECT_EQ(r.LastFrame().texts, 1);
    const RectF& b = r.Draws()[0].bounds;
    Vec2 measured = r.Text().Measure("Monedas: 120", style);
    // Right-aligned: the glyph block ends at the box's right edge (the picture has padding).
    EXPECT_GT(b.Right(), box.Right());
    EXPECT_LT(b.Right() - box.Right(), 40.f);
    // The picture has equal padding on both sides, and the part past the box's right edge is one
    // side of it. Taking it off twice leaves the glyph width: a picture 320 wide with an overhang
    // of 10 would measure 300.
    EXPECT_NEAR(b.w - (b.Right() - box.Right()) * 2, measured.x, 2.f);
    EXPECT_EQ(r.TextureCount(), 1u);
}

}  // namespace
}  // namespace engine
