/*
 * Checks what the interface hands to the renderer: which quads, in what order, with what bounds,
 * tint and source area. Tests build a small canvas, call DrawFrame(), which runs a world frame
 * with the render pass pointed at a recording NullRenderer, and inspect the list of draws.
 * Expected bounds are in canvas units with y running down from the top, so a box whose top edge is
 * at height h appears at 1920 - h. Radial masks and drawing scale steps are tested directly,
 * without a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "UiFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiRenderPass.h"

namespace uitest {
namespace {

struct Render : UiFixture {
    std::unique_ptr<NullRenderer> renderer = std::make_unique<NullRenderer>();
    void TearDown() override {
        // The pass was given a bare pointer to the renderer, so it has to be detached before the
        // renderer is destroyed.
        UiRenderPass::SetTarget(nullptr);
        renderer.reset();
        UiFixture::TearDown();
    }
    // One world frame with the pass drawing into the null renderer.
    const std::vector<RecordedDraw>& DrawFrame() {
        // The target has to be set and the renderer's frame open before Frame(), because the draws
        // are recorded while the world frame runs.
        UiRenderPass::SetTarget(renderer.get());
        renderer->BeginFrame();
        Frame();
        renderer->EndFrame();
        // This refers to the renderer's own list, so a test reads it before drawing again and
        // fetches it anew afterwards.
        return renderer->Draws();
    }
    static ui::Image& Img(GameObject& parent, const std::string& name, Vec2 min, Vec2 size, Color c = colors::White) {
        auto& image = Box(parent, name, min, size).gameObject().AddComponent<ui::Image>();
        image.color = c;
        return image;
    }
};

void ExpectBounds(const RectF& got, const RectF& want) {
    EXPECT_NEAR(got.x, want.x, 0.01);
    EXPECT_NEAR(got.y, want.y, 0.01);
    EXPECT_NEAR(got.w, want.w, 0.01);
    EXPECT_NEAR(got.h, want.h, 0.01);
}

TEST_F(Render, CanvasesByOrderThenHierarchyInYDownCanvasUnits) {
    Canvas& top = MakeCanvas("Top", 1);
    Canvas& low = MakeCanvas("Low", 0);
    Img(top.gameObject(), "Popup", {0, 0}, {10, 10}, Color::Hex(0x0000ff));
    ui::Image& panel = Img(low.gameObject(), "Panel", {100, 200}, {300, 100}, Color::Hex(0xff0000));
    Img(panel.gameObject(), "Icon", {0, 0}, {50, 50}, Color::Hex(0x00ff00));
    Img(low.gameObject(), "Later", {0, 0}, {10, 10}, Color::Hex(0xffff00));

    auto& draws = DrawFrame();
    // Low comes first because of its sorting order, although Top was made earlier. Within Low, a
    // panel is followed by its child and then by its next sibling, so Popup is drawn last and ends
    // up in front.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_EQ(draws[0].quad.tint, Color::Hex(0xff0000));
    EXPECT_EQ(draws[1].quad.tint, Color::Hex(0x00ff00));
    EXPECT_EQ(draws[2].quad.tint, Color::Hex(0xffff00));
    EXPECT_EQ(draws[3].quad.tint, Color::Hex(0x0000ff));
    // Interface y runs up from the bottom; the renderer's runs down from the top.
    ExpectBounds(draws[0].bounds, {100, 1920 - 300, 300, 100});
    // Icon sits at its parent's corner, (100, 200), and is 50 high. Its top edge is at 250, giving
    // 1920 - 250 = 1670.
    ExpectBounds(draws[1].bounds, {100, 1920 - 250, 50, 50});
}

TEST_F(Render, HalfSizeWindowKeepsCanvasUnits) {
    Screen::SetSize(540, 960);
    renderer->SetOutputSize({540, 960});
    Canvas& canvas = MakeCanvas("Canvas");
    Img(canvas.gameObject(), "Panel", {100, 200}, {300, 100});
    auto& draws = DrawFrame();
    ASSERT_EQ(draws.size(), 1u);
    // The output has half the pixels, yet the bounds are the same as at full size: the top edge at
    // 300 gives 1920 - 300 = 1620.
    ExpectBounds(draws[0].bounds, {100, 1620, 300, 100});
}

TEST_F(Render, FillsCutTheQuadAndItsSource) {
    Canvas& canvas = MakeCanvas("Canvas");
    auto picture = std::make_shared<engine::Image>(200, 100, Color8{255, 255, 255, 255});
    struct Case {
        FillMethod method;
        int origin;
        RectF bounds, source;
    };
    // The bar is 200 x 100 in the bottom left corner, so it covers y 1820 to 1920. Half filled
    // from origin 1 horizontally, it keeps the right half: both the quad and its source start at x
    // 100. The source is cut along with the quad, so the picture is uncovered and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {0, 1820, 100, 100}, {0, 0, 100, 100}},
        {FillMethod::Horizontal, 1, {100, 1820, 100, 100}, {100, 0, 100, 100}},
        {FillMethod::Vertical, 0, {0, 1870, 200, 50}, {0, 50, 200, 50}},  // bottom half: lower texels
        {FillMethod::Vertical, 1, {0, 1820, 200, 50}, {0, 0, 200, 50}},
    };
    ui::Image& image = Img(canvas.gameObject(), "Bar", {0, 0}, {200, 100});
    image.SetPicture(picture);
    image.type = ImageType::Filled;
    image.SetFillAmount(0.5f);
    // The same image is reused, so a change of method or origin must show in the next frame.
    for (auto& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        auto& draws = DrawFrame();
        ASSERT_EQ(draws.size(), 1u);
        ExpectBounds(draws[0].bounds, c.bounds);
        ExpectBounds(draws[0].quad.source, c.source);
    }
    image.SetFillAmount(0);
    // An empty fill records no draw at all, not a quad of zero size.
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(Render, RadialMaskKeepsTheWedgeFromItsOrigin) {
    engine::Image src(40, 40, Color8{10, 20, 30, 255});
    // A quarter, clockwise from the top: the top-right quadrant.
    engine::Image q = RadialMask(src, 0.25f, 2, true);
    EXPECT_EQ(q.At(30, 10).a, 255);  // top right (image rows run down)
    EXPECT_EQ(q.At(10, 10).a, 0);
    EXPECT_EQ(q.At(30, 30).a, 0);
    // The mask changes alpha and leaves the colour inside the wedge as it was.
    EXPECT_EQ(q.At(30, 10).r, 10);
    // Three quarters counter-clockwise from the bottom leave out the bottom-left quadrant.
    engine::Image t = RadialMask(src, 0.75f, 0, false);
    EXPECT_EQ(t.At(10, 30).a, 0);
    EXPECT_EQ(t.At(30, 30).a, 255);
    EXPECT_EQ(t.At(30, 10).a, 255);
    EXPECT_EQ(t.At(10, 10).a, 255);
}

TEST_F(Render, GroupAlphaMultipliesAndMasksClip) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Box(canvas.gameObject(), "Panel", {0, 0}, {400, 400});
    panel.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& inner = Box(panel.gameObject(), "Inner", {0, 0}, {400, 400});
    inner.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
    Img(inner.gameObject(), "Faded", {0, 0}, {10, 10}, Color{1, 1, 1, 0.8f});

    RectTransform& view = Box(canvas.gameObject(), "View", {500, 500}, {200, 200});
    view.gameObject().AddComponent<Mask>().showMaskGraphic = false;
    view.gameObject().AddComponent<ui::Image>();  // the mask's own look, hidden
    Img(view.gameObject(), "Row", {-50, 150}, {300, 100});

    auto& draws = DrawFrame();
    // Two draws, Faded and Row: the view's own image is left out, yet its rect still clips.
    ASSERT_EQ(draws.size(), 2u);
    // Nested groups multiply with the image's own alpha: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(draws[0].quad.tint.a, 0.2f, 1e-5);
    // Row spans x 450 to 750 and y 650 to 750 on the canvas. Inside the view, 500 to 700 on both
    // axes, that leaves 200 x 50 with its top edge at 700.
    ExpectBounds(draws[1].bounds, {500, 1920 - 700, 200, 50});  // cut to the view's rect

    inner.gameObject().GetComponent<CanvasGroup>()->alpha = 0;
    // A group at zero alpha removes its content from the list, so Row is the one draw left.
    EXPECT_EQ(DrawFrame().size(), 1u);
}

TEST_F(Render, RotatedAndScaledObjectsKeepTheirPivot) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = CreateUiObject("Spinner", canvas.gameObject());
    rt.SetSizeDelta({100, 50});
    rt.SetAnchoredPosition({0, 0});  // centred on the canvas
    rt.gameObject().AddComponent<ui::Image>();
    rt.transform().SetLocalEulerAngles({0, 0, 90});
    rt.transform().SetLocalScale({2, 2, 1});
    auto& draws = DrawFrame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].quad.rotation, -90.f);  // the renderer turns clockwise for positive angles
    // Scaling makes it 200 x 100 and the quarter turn swaps that to 100 wide and 200 high, around
    // the canvas centre (540, 960).
    ExpectBounds(draws[0].bounds, {540 - 50, 960 - 100, 100, 200});
}

TEST_F(Render, DrawingsRenderAtTheirScreenSizeOnce) {
    Canvas& canvas = MakeCanvas("Canvas");
    ui::Image& image = Img(canvas.gameObject(), "Art", {0, 0}, {120, 60});
    int calls = 0;
    Vec2 area;
    image.SetDrawing({"test.panel", {}, [&](engine::Canvas&, const Material&, Vec2 a) { ++calls; area = a; }});
    DrawFrame();
    DrawFrame();
    // The second frame reuses the picture from the first, so the callback, which counts its own
    // runs, is not called again.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(area, Vec2(120, 60));
    image.material().SetFloat("_Hue", 0.3f);  // new inputs, new picture
    DrawFrame();
    // A changed material value makes the stored picture out of date, and the callback runs once
    // more.
    EXPECT_EQ(calls, 2);
}

TEST_F(Render, LabelsDrawAsTextQuads) {
    // Without a font there is nothing to draw, so the test is skipped and not failed.
    if (!FontLibrary::Default().Available()) GTEST_SKIP() << "no fonts installed";
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Box(canvas.gameObject(), "Title", {100, 100}, {600, 120});
    auto& label = rt.gameObject().AddComponent<ui::Text>();
    label.SetText("¡Hola, <color=#ff0000>Pofo</color>!");
    label.alignment = TextAnchor::MiddleCenter;
    label.fontSize = 60;
    auto& draws = DrawFrame();
    // The colour tag splits the label into differently coloured parts, but the whole label is
    // still one quad.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(bool(draws[0].quad.texture));
    EXPECT_EQ(renderer->LastFrame().texts, 1);
    // Centred in its box, inside it.
    const RectF& b = draws[0].bounds;
    // The box runs from 100 to 700, so its middle is 400. The slack of 4 allows for the uneven
    // space around glyphs.
    EXPECT_NEAR(b.x + b.w / 2, 400, 4);
    EXPECT_GT(b.x, 100);
    EXPECT_LT(b.x + b.w, 700);
}

}  // namespace
}  // namespace uitest

TEST(DrawingScaleStep, AnimatedScalesShareAFewPictureSizes) {
    EXPECT_FLOAT_EQ(engine::ui::DrawingScaleStep(1.f), 1.f);
    EXPECT_FLOAT_EQ(engine::ui::DrawingScaleStep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(engine::ui::DrawingScaleStep(-2.f), 2.f);  // mirrored
    std::set<float> steps;
    // The scales swept here differ by about 6 percent in all (1.03 / 0.97 = 1.062), which is less
    // than the slack of one step, so they can be served by two picture sizes.
    for (float s = 0.97f; s <= 1.03f; s += 0.001f) {
        float step = engine::ui::DrawingScaleStep(s);
        // A step below the scale would mean stretching a smaller picture, so the result is rounded
        // up.
        EXPECT_GE(step, s);           // never enlarged on screen
        EXPECT_LE(step, s * 1.0906f);  // at most one step of slack
        steps.insert(step);
    }
    EXPECT_LE(steps.size(), 2u);  // a breathing pet: two pictures, not one per frame
}
