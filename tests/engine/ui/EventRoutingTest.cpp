/*
 * Checks which object receives a pointer event and in what order handlers hear of it. Each test
 * builds canvases and boxes, queues touches or mouse moves through InputInjector, runs a frame so
 * that the events are delivered, and then compares the journal that the Recorder components
 * filled. The journal is shared by the whole test program, so the fixture empties it before every
 * test. Tests that care only about who was clicked filter it with Clicks(), while those about
 * sequence compare it whole.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

struct Routing : UiFixture {
    void SetUp() override {
        UiFixture::SetUp();
        // The journal is a static that outlives each test. Without this, entries left by an
        // earlier test would show up in the next comparison.
        Journal().clear();
    }
    // An image that takes touches, with a recorder.
    static RectTransform& Target(GameObject& parent, const std::string& name, Vec2 min, Vec2 size) {
        RectTransform& rt = Box(parent, name, min, size);
        // The image is what a touch can hit and the recorder is what handles the event. Tests that
        // need one without the other build from Box instead.
        rt.gameObject().AddComponent<ui::Image>();
        rt.gameObject().AddComponent<Recorder>(name);
        return rt;
    }
    static Strings Clicks() {
        Strings out;
        // ".Click" is 6 characters long, so the size test keeps s.size() - 6 from wrapping below
        // zero. "A.Click" has 7 and passes, while "A.Up" is dropped before the compare.
        for (auto& s : Journal())
            if (s.size() > 6 && s.compare(s.size() - 6, 6, ".Click") == 0) out.push_back(s);
        return out;
    }
};

TEST_F(Routing, LaterSiblingIsOnTopAndSortingOrderBeatsHierarchy) {
    Canvas& top = MakeCanvas("Top", 5);
    Canvas& low = MakeCanvas("Low", 0);
    Target(low.gameObject(), "Back", {0, 0}, {1080, 1920});
    Target(low.gameObject(), "A", {100, 100}, {300, 300});
    Target(low.gameObject(), "B", {300, 300}, {300, 300});
    Target(top.gameObject(), "Badge", {800, 1600}, {200, 200});

    // A covers 100 to 400 on both axes and B covers 300 to 600, so 350 lies in both and 150 in A
    // alone. Back spans the canvas and catches what the others miss.
    TapAt({350, 350});   // A and B overlap: B came later
    TapAt({150, 150});   // only A
    TapAt({900, 1700});  // the badge's canvas sorts above, though it was made first
    TapAt({700, 1000});  // nothing but the background
    EXPECT_EQ(Clicks(), (Strings{"B.Click", "A.Click", "Badge.Click", "Back.Click"}));
}

TEST_F(Routing, CanvasGroupThatDoesNotBlockLetsTouchesThrough) {
    Canvas& canvas = MakeCanvas("Canvas");
    Target(canvas.gameObject(), "Below", {0, 0}, {500, 500});
    RectTransform& overlay = Target(canvas.gameObject(), "Overlay", {0, 0}, {500, 500});
    auto& group = overlay.gameObject().AddComponent<CanvasGroup>();

    group.alpha = 0;  // invisible still blocks, as long as it blocks raycasts
    TapAt({250, 250});
    group.blocksRaycasts = false;
    TapAt({250, 250});
    // A disabled group counts for nothing.
    group.SetEnabled(false);
    // blocksRaycasts is still false here, yet the overlay takes the touch again, because a
    // disabled group's settings are not applied.
    TapAt({250, 250});
    EXPECT_EQ(Clicks(), (Strings{"Overlay.Click", "Below.Click", "Overlay.Click"}));
}

TEST_F(Routing, NonInteractableButtonSwallowsTheClickWithoutActing) {
    Canvas& canvas = MakeCanvas("Canvas");
    Target(canvas.gameObject(), "Below", {0, 0}, {500, 500});
    RectTransform& b = Box(canvas.gameObject(), "Button", {0, 0}, {500, 500});
    b.gameObject().AddComponent<ui::Image>();
    auto& button = b.gameObject().AddComponent<Button>();
    auto& seen = b.gameObject().AddComponent<Recorder>("Game");  // game code on the same object
    int clicks = 0;
    // The count is captured by reference, which holds because every tap happens while this test
    // body is running.
    button.onClick.AddListener([&] { ++clicks; });
    (void)seen;

    TapAt({100, 100});
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    TapAt({100, 100});
    EXPECT_EQ(clicks, 1);
    // Interactable itself, but under a group that is not.
    button.SetInteractable(true);
    // The group sits on the canvas, an ancestor of the button, and so switches the button off
    // although its own flag is true again.
    auto& group = canvas.gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    TapAt({100, 100});
    EXPECT_EQ(clicks, 1);
    // The recorder shares the button's object and hears all three taps, including the two the
    // button ignores. No "Below.Click" appears, so a switched-off button still stops the touch.
    EXPECT_EQ(Clicks(), (Strings{"Game.Click", "Game.Click", "Game.Click"}));  // nothing fell through
}

TEST_F(Routing, EventsBubbleToTheNearestHandlerAndNonTargetsAreSkipped) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& card = Target(canvas.gameObject(), "Card", {0, 0}, {600, 600});
    RectTransform& icon = Box(card.gameObject(), "Icon", {100, 100}, {100, 100});
    icon.gameObject().AddComponent<ui::Image>();  // catches the touch, has no handler
    RectTransform& glow = Box(card.gameObject(), "Glow", {0, 0}, {600, 600});
    glow.gameObject().AddComponent<ui::Image>().raycastTarget = false;  // drawn over all, never hit
    // The point is inside Icon (100 to 200) and also inside Glow, the later sibling. Glow is
    // passed over, Icon is hit, and the click climbs to Card, the nearest parent with a handler.
    // Raycast still reports Icon, the object hit, and not the one that handled it.
    TapAt({150, 150});
    EXPECT_EQ(Clicks(), (Strings{"Card.Click"}));
    EXPECT_EQ(EventSystem::Raycast({150, 150}).object, &icon.gameObject());
}

TEST_F(Routing, ReleasingOutsideThePressedObjectGivesUpButNoClick) {
    Canvas& canvas = MakeCanvas("Canvas");
    Target(canvas.gameObject(), "A", {0, 0}, {200, 200});
    Target(canvas.gameObject(), "B", {300, 0}, {200, 200});
    InputInjector::TouchDown(1, {100, 100});
    Frame();
    InputInjector::TouchMove(1, {400, 100});
    Frame();
    InputInjector::TouchUp(1, {400, 100});
    Frame();
    // The release is at x 400, inside B (300 to 500). Up goes to A because A took the press, and
    // there is no Click because the finger was no longer over A. Enter and Exit follow the finger,
    // so B gets those two without a Down or an Up.
    EXPECT_EQ(Journal(), (Strings{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));
}

TEST_F(Routing, MouseHoverEntersAndExitsOnlyWhatChanges) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& panel = Target(canvas.gameObject(), "Panel", {0, 0}, {800, 400});
    Target(panel.gameObject(), "A", {0, 0}, {200, 200});
    Target(panel.gameObject(), "B", {300, 0}, {200, 200});
    InputInjector::MouseHover({100, 100});
    Frame();
    InputInjector::MouseHover({400, 100});
    Frame();
    InputInjector::MouseHover({700, 300});
    Frame();
    InputInjector::MouseHover({1000, 1000});
    Frame();
    // A parent is entered before its child. Going from A to B stays within Panel, so Panel gets no
    // Exit until the pointer leaves it for (1000, 1000). The point (700, 300) is on Panel but
    // above and right of B.
    EXPECT_EQ(Journal(), (Strings{"Panel.Enter", "A.Enter", "A.Exit", "B.Enter", "B.Exit", "Panel.Exit"}));
}

TEST_F(Routing, MaskClipsTouchesToItsRectangle) {
    Canvas& canvas = MakeCanvas("Canvas");
    Target(canvas.gameObject(), "Behind", {0, 0}, {1080, 1920});
    RectTransform& view = Box(canvas.gameObject(), "View", {100, 100}, {200, 200});
    view.gameObject().AddComponent<Mask>();
    // Row is placed relative to View, so it spans y 250 to 450 on the canvas while View ends at
    // 300. A tap at 280 is in both; one at 330 is on Row but clipped, and falls to Behind.
    Target(view.gameObject(), "Row", {0, 150}, {200, 200});  // half of it pokes out above
    TapAt({200, 280});  // inside the view
    TapAt({200, 330});  // the part of the row outside the view
    EXPECT_EQ(Clicks(), (Strings{"Row.Click", "Behind.Click"}));
}

TEST_F(Routing, DragOnOneObjectRunsThroughItsWholeSequence) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& rt = Box(canvas.gameObject(), "Knob", {0, 0}, {400, 400});
    rt.gameObject().AddComponent<ui::Image>();
    rt.gameObject().AddComponent<DragRecorder>("Knob");
    InputInjector::TouchDown(1, {100, 100});
    Frame();
    InputInjector::TouchMove(1, {105, 100});  // under the threshold: no drag yet
    Frame();
    // Both moves are queued before a single frame and the journal still shows two Drag entries, so
    // moves in one frame are not merged into the last.
    InputInjector::TouchMove(1, {150, 100});
    InputInjector::TouchMove(1, {200, 100});
    Frame();
    InputInjector::TouchUp(1, {200, 100});
    Frame();
    // The release is still on Knob, so a Click follows Up even though a drag took place, and
    // EndDrag comes after both. Exit is last, once the touch is gone.
    EXPECT_EQ(Journal(), (Strings{"Knob.Enter", "Knob.Down", "Knob.BeginDrag", "Knob.Drag", "Knob.Drag", "Knob.Up",
                                  "Knob.Click", "Knob.EndDrag", "Knob.Exit"}));
}

TEST_F(Routing, TwoFingersPressTwoButtonsIndependently) {
    Canvas& canvas = MakeCanvas("Canvas");
    Target(canvas.gameObject(), "Left", {0, 0}, {300, 300});
    Target(canvas.gameObject(), "Right", {600, 0}, {300, 300});
    InputInjector::TouchDown(1, {100, 100});
    InputInjector::TouchDown(2, {700, 100});
    Frame();
    // The second finger lifts first, and each click must go to the object its own finger pressed,
    // whatever the order of release.
    InputInjector::TouchUp(2, {700, 100});
    Frame();
    InputInjector::TouchUp(1, {100, 100});
    Frame();
    EXPECT_EQ(Clicks(), (Strings{"Right.Click", "Left.Click"}));
    EXPECT_TRUE(EventSystem::pressedPointers().empty());
}

TEST_F(Routing, InactiveObjectsAndDestroyedPressesAreSafe) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& a = Target(canvas.gameObject(), "A", {0, 0}, {300, 300});
    a.gameObject().SetActive(false);
    TapAt({100, 100});
    // The whole journal is empty, so an inactive object gets no Enter or Down either.
    EXPECT_TRUE(Journal().empty());
    a.gameObject().SetActive(true);
    InputInjector::TouchDown(1, {100, 100});
    Frame();
    // The object goes away while finger 1 still holds it. The later release must find no target,
    // so neither Up, Click nor Exit is written. The reference a is not used after this point.
    GameObject::Destroy(&a.gameObject());
    Frame();
    InputInjector::TouchUp(1, {100, 100});
    Frame();
    EXPECT_EQ(Journal(), (Strings{"A.Enter", "A.Down"}));
}

}  // namespace
}  // namespace uitest
