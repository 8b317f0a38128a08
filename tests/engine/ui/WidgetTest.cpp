/*
 * Drives sliders, scroll views, toggles and buttons with injected touches, then checks their
 * values, layout and looks. Each test builds its widgets under a fresh canvas, injects a touch and
 * runs frames, because the injected input is acted on while frames run. Positions are in canvas
 * units with y growing upwards, so a box at y = 100 that is 400 tall has its top edge at 500.
 * MakeSlider and MakeScroll build the two scenes that need several nested rects, and the numbers
 * expected in the tests follow from the sizes set there.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace uitest {
namespace {

using Widgets = UiFixture;

// Compares channel by channel within 1e-4, so float rounding left by a tint transition does not
// fail the test. The checks are non-fatal, so one run reports every channel that differs.
void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4);
    EXPECT_NEAR(got.g, want.g, 1e-4);
    EXPECT_NEAR(got.b, want.b, 1e-4);
    EXPECT_NEAR(got.a, want.a, 1e-4);
}

// A slider 400 wide from x = 100 with a fill area, a fill and a handle, the way scenes make one.
Slider& MakeSlider(GameObject& parent) {
    RectTransform& root = UiFixture::Box(parent, "Slider", {100, 100}, {400, 40});
    root.gameObject().AddComponent<ui::Image>();
    Slider& s = root.gameObject().AddComponent<Slider>();
    RectTransform& area = CreateUiObject("FillArea", root.gameObject());
    area.Stretch();
    RectTransform& fill = CreateUiObject("Fill", area.gameObject());
    // With the pivot on the left edge and a zero size delta, the fill gets its width from its
    // anchors alone. At value 3 of 10 the anchors span 0.3 of the 400 wide area, which gives 120.
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    fill.gameObject().AddComponent<ui::Image>();
    RectTransform& handle = CreateUiObject("Handle", area.gameObject());
    // The 20 is added to the anchor span, so the handle is 20 wide wherever its two x anchors
    // coincide, and as tall as its anchors make it.
    handle.SetSizeDelta({20, 0});
    s.SetFillRect(&fill);
    s.SetHandleRect(&handle);
    return s;
}

// Only changes of the rounded value reach the listener. The press at 300 gives (300 - 100) / 400 =
// 0.5, so 5. The move to 303 gives 5.075, which rounds to 5 again and adds no entry. The last move
// lies past the right end at 500 and is clamped to 10.
TEST_F(Widgets, SliderFollowsPressAndDragInWholeNumbers) {
    Canvas& canvas = MakeCanvas("Canvas");
    Slider& slider = MakeSlider(canvas.gameObject());
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> changes;
    slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    InputInjector::TouchDown(1, {300, 120});  // the middle
    Frame();
    InputInjector::TouchMove(1, {303, 120});  // a small move still counts: sliders skip the threshold
    Frame();
    InputInjector::TouchMove(1, {421, 120});  // 8.025 → 8
    Frame();
    InputInjector::TouchMove(1, {900, 500});  // far past the end, off the slider
    Frame();
    InputInjector::TouchUp(1, {900, 500});
    Frame();
    EXPECT_EQ(changes, (std::vector<float>{5, 8, 10}));
    EXPECT_EQ(slider.value(), 10);
    EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, 1.f);

    slider.SetValueWithoutNotify(2.6f);  // rounds, tells no one
    EXPECT_EQ(slider.value(), 3);
    EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, 0.3f);
    EXPECT_NEAR(slider.fillRect()->worldRect().width, 120, 1e-3);

    slider.SetInteractable(false);
    // On an interactable slider this tap would give (150 - 100) / 400 * 10 = 1.25, rounded to 1,
    // so an unchanged 3 shows that the tap was ignored.
    TapAt({150, 120});
    EXPECT_EQ(slider.value(), 3);
    EXPECT_EQ(changes.size(), 3u);
}

// The range is left at its default and neither a fill nor a handle is set, so the value must come
// from the slider's own rect. The top edge is at 400 and the tap at 300, which gives 100 / 400 =
// 0.25.
TEST_F(Widgets, ReversedVerticalSliderReadsFromTheTop) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& root = Box(canvas.gameObject(), "V", {0, 0}, {40, 400});
    root.gameObject().AddComponent<ui::Image>();
    Slider& s = root.gameObject().AddComponent<Slider>();
    s.direction = Slider::Direction::TopToBottom;
    TapAt({20, 300});  // a quarter down from the top
    EXPECT_NEAR(s.value(), 0.25f, 1e-4);
}

// A 400 x 400 viewport at (100, 100) showing the top of 1200-tall content, a button in its first row.
struct ScrollScene {
    // Both pointers refer to components owned by their game objects, so they are good only while
    // the scene exists.
    ScrollRect* scroll;
    RectTransform* content;
};

ScrollScene MakeScroll(GameObject& parent) {
    ScrollScene s{};
    RectTransform& view = UiFixture::Box(parent, "Scroll", {100, 100}, {400, 400});
    view.gameObject().AddComponent<ui::Image>();
    view.gameObject().AddComponent<Mask>();
    s.scroll = &view.gameObject().AddComponent<ScrollRect>();
    s.scroll->horizontal = false;
    RectTransform& content = CreateUiObject("Content", view.gameObject());
    // Anchored along the viewport's top edge with the pivot at its own top, the content takes the
    // viewport's width and hangs 1200 down. Its anchored y is then the distance scrolled, from 0
    // at the top to 1200 - 400 = 800 at the end.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 1200});
    content.SetAnchoredPosition({0, 0});
    s.content = &content;
    s.scroll->SetContent(&content);
    return s;
}

TEST_F(Widgets, ScrollViewDragMovesContentAndCancelsTheButtonPress) {
    Canvas& canvas = MakeCanvas("Canvas");
    ScrollScene s = MakeScroll(canvas.gameObject());
    // Without inertia the content stays where the finger left it, so the position can be checked
    // exactly after release.
    s.scroll->inertia = false;
    RectTransform& row = CreateUiObject("Row", s.content->gameObject());
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetSizeDelta({0, 200});
    row.gameObject().AddComponent<ui::Image>();
    int clicks = 0;
    row.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    InputInjector::TouchDown(1, {300, 400});  // on the button
    Frame();
    // Ten moves of 20 each. The first, to 420, starts the drag and moves nothing, and the
    // remaining 600 - 420 = 180 move the content.
    for (int y = 420; y <= 600; y += 20) {
        InputInjector::TouchMove(1, {300, float(y)});
        Frame();
    }
    InputInjector::TouchUp(1, {300, 600});
    Frame();
    EXPECT_EQ(clicks, 0);
    // The drag started once the finger was 20 above the press; the content followed from there.
    EXPECT_NEAR(s.content->anchoredPosition().y, 180, 1e-3);
    // The normalized position is 1 at the top and 0 at the end, so 180 of the 800 scrolled leaves
    // 0.775.
    EXPECT_NEAR(s.scroll->normalizedPosition().y, 1.f - 180.f / 800.f, 1e-4);

    // The row began at 300 to 500 and now covers 480 to 680. The viewport ends at 500, so only the
    // strip from 480 to 500 can still be hit.
    TapAt({300, 490});  // a plain tap on what still shows of the moved row clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ScrollViewSpringsBackFromPastTheEndAndCoastsWithInertia) {
    Canvas& canvas = MakeCanvas("Canvas");
    ScrollScene s = MakeScroll(canvas.gameObject());
    // Pull the content down past its top: it gives way less than the finger, then returns.
    InputInjector::TouchDown(1, {300, 300});
    Frame();
    for (int y = 280; y >= 0; y -= 20) {
        InputInjector::TouchMove(1, {300, float(y)});
        Frame();
    }
    // The finger moved 280 after the drag began at 280, so content that followed it fully would
    // stand at -280. A value between that and 0 shows the resistance past the edge.
    float pulled = s.content->anchoredPosition().y;
    EXPECT_LT(pulled, 0.f);
    EXPECT_GT(pulled, -280.f);
    InputInjector::TouchUp(1, {300, 0});
    Frames(120);
    EXPECT_NEAR(s.content->anchoredPosition().y, 0.f, 0.5f);

    // A quick flick keeps going after release and comes to rest inside the content.
    InputInjector::TouchDown(1, {300, 150});
    Frame();
    // Five moves of 50, one per frame, leave the content with speed at release.
    for (int y = 200; y <= 400; y += 50) {
        InputInjector::TouchMove(1, {300, float(y)});
        Frame();
    }
    InputInjector::TouchUp(1, {300, 400});
    Frame();
    float released = s.content->anchoredPosition().y;
    Frames(240);
    float rest = s.content->anchoredPosition().y;
    EXPECT_GT(rest, released + 50);
    EXPECT_LE(rest, 800.f + 0.5f);
    // The velocity must be exactly zero, not merely small, so the coasting has to end instead of
    // fading forever.
    EXPECT_EQ(s.scroll->velocity(), Vec2(0, 0));
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsGraphic) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& box = Box(canvas.gameObject(), "Mute", {0, 0}, {100, 100});
    box.gameObject().AddComponent<ui::Image>();
    RectTransform& check = CreateUiObject("Check", box.gameObject());
    auto& mark = check.gameObject().AddComponent<ui::Image>();
    Toggle& toggle = box.gameObject().AddComponent<Toggle>();
    toggle.SetGraphic(&mark);
    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    // Assigning the graphic applies the current state at once: the toggle starts off, so the mark
    // is hidden before any tap.
    EXPECT_FALSE(mark.enabled());
    TapAt({50, 50});
    TapAt({50, 50});
    TapAt({50, 50});
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(mark.enabled());
    // The silent setter still updates the graphic, but the listener's list stays at three entries.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.enabled());
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Widgets, ButtonLooksFollowPressAndInteractable) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& b = Box(canvas.gameObject(), "Tint", {0, 0}, {200, 200});
    auto& image = b.gameObject().AddComponent<ui::Image>();
    Button& tint = b.gameObject().AddComponent<Button>();
    tint.pressedKeyword = "_PRESSED_ON";
    tint.disabledKeyword = "_DISABLED_ON";

    InputInjector::TouchDown(1, {100, 100});
    // Ten frames give the colour transition time to finish, so the tint can be compared with its
    // end value.
    Frames(10);
    ExpectColor(image.transitionTint, tint.colors.pressed);
    EXPECT_TRUE(image.material().IsKeywordEnabled("_PRESSED_ON"));
    InputInjector::TouchUp(1, {100, 100});
    Frames(10);
    ExpectColor(image.transitionTint, tint.colors.normal);
    EXPECT_FALSE(image.material().IsKeywordEnabled("_PRESSED_ON"));
    tint.SetInteractable(false);
    Frames(10);
    ExpectColor(image.transitionTint, tint.colors.disabled);
    EXPECT_TRUE(image.material().IsKeywordEnabled("_DISABLED_ON"));

    RectTransform& p = Box(canvas.gameObject(), "Punch", {400, 0}, {200, 200});
    p.gameObject().AddComponent<ui::Image>();
    Button& punch = p.gameObject().AddComponent<Button>();
    punch.transition = Selectable::Transition::Scale;
    // A scale other than 1 shows that the press effect multiplies the button's own scale and that
    // release returns to 2, not to 1.
    p.transform().SetLocalScale({2, 2, 1});
    InputInjector::TouchDown(1, {500, 100});
    Frames(10);
    EXPECT_NEAR(p.transform().localScale().x, 2 * punch.pressedScale, 1e-4);
    InputInjector::TouchUp(1, {500, 100});
    float peak = 0;
    // The overshoot lasts only a few frames, so the largest scale is sampled on every frame. By
    // the twentieth the scale must be back at 2.
    for (int i = 0; i < 20; ++i) {
        Frame();
        peak = std::max(peak, p.transform().localScale().x);
    }
    EXPECT_GT(peak, 2.f);  // springs past its size
    EXPECT_FLOAT_EQ(p.transform().localScale().x, 2.f);
}

}  // namespace
}  // namespace uitest
