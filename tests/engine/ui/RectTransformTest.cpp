/*
 * Checks the arithmetic that turns anchors, pivot, position and size into rectangles on the
 * canvas, and how canvas scale, parent transforms and direct moves feed into it. Tests build small
 * trees with the fixture's helpers and read worldRect() or the world corners. Most need no frame:
 * they read the rectangle straight after changing a property. Where a change goes through the
 * plain transform or the screen size, the layout step is called by hand first.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTree.h"

namespace uitest {
namespace {

using Layout = UiFixture;

// Compares with a small tolerance because the values come from float arithmetic; the label tells
// which case failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3) << label;
    EXPECT_NEAR(got.width, want.width, 1e-3) << label;
    EXPECT_NEAR(got.height, want.height, 1e-3) << label;
}

TEST_F(Layout, AnchorsPivotsAndSizesGiveCanvasRects) {
    struct Case {
        const char* label;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect want;  // world rect inside a 400 x 300 parent whose bottom-left is at (100, 200)
    };
    // With point anchors the corner is parent corner + anchor * parent size + position - pivot *
    // size. The first row gives x = 100 + 200 - 50 = 250 and y = 200 + 150 - 25 = 325. With
    // stretched anchors the size delta is added to the anchored span: 400 - 20 = 380 wide and 300
    // - 40 = 260 high. A pivot of 2 lies outside the rect and moves it left by twice its width:
    // 300 - 100 = 200.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325, 100, 50}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {260, 305, 100, 50}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {80, 40}, {100, 460, 80, 40}},
        {"bottom-right, pivot bottom-right, inset", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {80, 40}, {415, 205, 80, 40}},
        {"stretch fills", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200, 400, 300}},
        {"stretch with negative size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220, 380, 260}},
        {"horizontal band at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {100, 440, 400, 60}},
        {"left half", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}, {100, 200, 200, 300}},
        {"pivot outside the rect", {0.5f, 0.5f}, {0.5f, 0.5f}, {2, 0}, {0, 0}, {50, 50}, {200, 350, 50, 50}},
    };
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& parent = Box(canvas.gameObject(), "Parent", {100, 200}, {400, 300});
    for (auto& c : cases) {
        RectTransform& rt = CreateUiObject(c.label, parent.gameObject());
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetAnchoredPosition(c.anchoredPosition);
        rt.SetSizeDelta(c.sizeDelta);
        ExpectRect(rt.worldRect(), c.want, c.label);
    }
}

TEST_F(Layout, RootCanvasCoversTheScreenAtItsScale) {
    Screen::SetSize(540, 960);
    Canvas& canvas = MakeCanvas("Canvas");
    // No frame is run in this test, so the canvas is brought up to date by hand, here and after
    // each later change of screen size.
    canvas.rectTransform().ApplyChain();
    canvas.UpdateRootRect();
    // 540 pixels across a reference width of 1080 gives 0.5.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    ExpectRect(canvas.rectTransform().worldRect(), {0, 0, 1080, 1920}, "portrait");

    // A wider window keeps the whole reference visible and adds canvas at the sides.
    Screen::SetSize(1200, 960);
    canvas.UpdateRootRect();
    // The height still sets the scale, 960 / 1920 = 0.5, so 1200 pixels become 2400 units of
    // width.
    ExpectRect(canvas.rectTransform().worldRect(), {0, 0, 2400, 1920}, "wide");
    RectTransform& right = CreateUiObject("RightEdge", canvas.gameObject());
    right.SetAnchors({1, 0.5f}, {1, 0.5f});
    right.SetPivot({1, 0.5f});
    right.SetSizeDelta({100, 100});
    // The right edge is at 2400, less the 100 of width; vertically it is centred, 960 - 50 = 910.
    ExpectRect(right.worldRect(), {2300, 910, 100, 100}, "anchored to the right edge");

    canvas.SetLandscape(true);
    Screen::SetSize(960, 540);
    canvas.UpdateRootRect();
    ExpectRect(canvas.rectTransform().worldRect(), {0, 0, 1920, 1080}, "landscape");
}

TEST_F(Layout, ParentScaleAndRotationCarryIntoWorldCorners) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Box(canvas.gameObject(), "Panel", {100, 100}, {200, 200});
    panel.transform().SetLocalScale({2, 2, 1});
    RectTransform& child = Box(panel.gameObject(), "Child", {10, 20}, {50, 30});
    // The panel's pivot is its bottom-left: the child's offsets and size double around it.
    ExpectRect(child.worldRect(), {120, 140, 100, 60}, "scaled");

    panel.transform().SetLocalScale({1, 1, 1});
    panel.SetPivot({0.5f, 0.5f});
    // With the pivot now at the centre, this position keeps the panel on the same 100 to 300
    // square, so just the rotation changes the result.
    panel.SetAnchoredPosition({200, 200});
    panel.transform().SetLocalEulerAngles({0, 0, 90});
    auto c = child.GetWorldCorners();  // bottom left, top left, top right, bottom right
    // A quarter turn counter-clockwise about the panel's centre (200, 200).
    // The child sits at (-90, -80)..(-40, -50) from that centre and turns to the right of it.
    EXPECT_NEAR(c[0].x, 280, 1e-3);
    EXPECT_NEAR(c[0].y, 110, 1e-3);
    EXPECT_NEAR(c[2].x, 250, 1e-3);
    EXPECT_NEAR(c[2].y, 160, 1e-3);
    EXPECT_TRUE(child.ContainsWorldPoint({265, 135}));
    // This point was inside the child before the turn, so the hit test has to take the rotation
    // into account.
    EXPECT_FALSE(child.ContainsWorldPoint({120, 140}));
}

TEST_F(Layout, MovingTheTransformIsTakenIntoTheAnchoredPosition) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& box = Box(canvas.gameObject(), "Box", {100, 100}, {50, 50});
    Vec3 p = box.transform().localPosition();
    box.transform().SetLocalPosition({p.x + 30, p.y - 10, 0});  // a tween, say
    // The layout pass picks up the offset from the transform: (100, 100) moved by (30, -10)
    // becomes (130, 90).
    UpdateUiLayout();
    EXPECT_EQ(box.anchoredPosition(), Vec2(130, 90));
    ExpectRect(box.worldRect(), {130, 90, 50, 50}, "moved");

    // Later parent resizes still lay the box out from its anchors.
    RectTransform& parent = Box(canvas.gameObject(), "Parent", {0, 0}, {400, 400});
    RectTransform& centred = CreateUiObject("Centred", parent.gameObject());
    centred.SetSizeDelta({10, 10});
    parent.SetSizeDelta({200, 200});
    // The box sits at the parent's new centre, 200 / 2 - 5 = 95, although the parent was resized
    // after the box was made.
    ExpectRect(centred.worldRect(), {95, 95, 10, 10}, "follows the parent");
}

TEST_F(Layout, StretchInsetsAndNativeSize) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& parent = Box(canvas.gameObject(), "Parent", {0, 0}, {300, 200});
    RectTransform& inset = CreateUiObject("Inset", parent.gameObject());
    // An uneven pivot shows that the insets do not depend on it. Left 10 and right 30 leave 260 of
    // 300; bottom 20 and top 40 leave 140 of 200.
    inset.SetPivot({0.2f, 0.7f});
    inset.Stretch(10, 20, 30, 40);
    ExpectRect(inset.worldRect(), {10, 20, 260, 140}, "insets");

    RectTransform& pic = CreateUiObject("Pic", parent.gameObject());
    pic.Stretch();
    auto& image = pic.gameObject().AddComponent<ui::Image>();
    image.SetPicture(std::make_shared<engine::Image>(64, 32));
    image.SetNativeSize();
    // The image was stretched over a 300 x 200 parent, so the check is on the resulting size and
    // not on the size delta.
    EXPECT_EQ(pic.size(), Vec2(64, 32));
}

}  // namespace
}  // namespace uitest
