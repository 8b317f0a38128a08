/*
 * Drives the interface the way a script would, through UiAutomation, and checks both what happens
 * on screen and when a request is refused. Tap and TypeText can be checked as soon as they return,
 * whereas a drag or a held touch is carried out by the frames that follow. For those the tests run
 * frames and read the slider's value to see where the finger is. One automated finger exists at a
 * time, and starting another while it is busy is refused.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace uitest {
namespace {

struct Automation : UiFixture {
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    void SetUp() override {
        UiFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
        RectTransform& b = Box(canvas->gameObject(), "Ok", {400, 400}, {200, 100});
        b.gameObject().AddComponent<ui::Image>();
        button = &b.gameObject().AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        // The label fills the button and lies on top of it, so it is what a tap at the button's
        // centre meets first.
        RectTransform& label = CreateUiObject("Label", b.gameObject());
        label.Stretch();
        label.gameObject().AddComponent<ui::Text>().SetText("OK!");
    }
};

TEST_F(Automation, TapClicksAtTheCentreAndRefusesCoveredOrInactiveTargets) {
    UiActionResult r = UiAutomation::Tap(button->gameObject());
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(clicks, 1);
    // The label on the button is what the finger lands on; the click still reaches the button.
    EXPECT_TRUE(UiAutomation::Tap(*GameObject::Find("Canvas/Ok/Label")).ok);
    EXPECT_EQ(clicks, 2);

    // A later sibling over the whole canvas lies in front of the button. The refusal names its
    // path, so a caller can tell what is in the way.
    RectTransform& cover = Box(canvas->gameObject(), "Blocker", {0, 0}, {1080, 1920});
    cover.gameObject().AddComponent<ui::Image>();
    r = UiAutomation::Tap(button->gameObject());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("covered by Canvas/Blocker"), std::string::npos) << r.message;
    // The blocker goes away first, so that the next refusal comes from the inactive button itself.
    cover.gameObject().SetActive(false);

    button->gameObject().SetActive(false);
    r = UiAutomation::Tap(button->gameObject());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Automation, DragMovesAFingerAcrossFrames) {
    RectTransform& root = Box(canvas->gameObject(), "Volume", {100, 1000}, {800, 40});
    root.gameObject().AddComponent<ui::Image>();
    Slider& slider = root.gameObject().AddComponent<Slider>();
    // The two markers have no width, so their centres are exactly x = 150 and x = 700, and y =
    // 1020, the middle of the slider. The slider starts at 100 and is 800 wide, hence 50 / 800 at
    // the start and 600 / 800 at the end.
    RectTransform& start = Box(canvas->gameObject(), "From", {150, 1000}, {0, 40});
    RectTransform& end = Box(canvas->gameObject(), "To", {700, 1000}, {0, 40});

    UiActionResult r = UiAutomation::Drag(start.gameObject(), end.gameObject(), 0.5f);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(UiAutomation::Drag({0, 0}, {1, 1}, 1));  // one at a time
    Frame();
    EXPECT_NEAR(slider.value(), 50.f / 800.f, 1e-4);  // pressed where the drag began
    // Half a second is 30 frames at 60 per second. After 16 frames the finger is about halfway,
    // and the wide bounds below leave room for a frame either way. The 20 after that go past the
    // end.
    Frames(15);
    EXPECT_TRUE(UiAutomation::dragging());
    float midway = slider.value();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.6f);
    Frames(20);
    EXPECT_FALSE(UiAutomation::dragging());
    EXPECT_NEAR(slider.value(), 600.f / 800.f, 1e-4);
    EXPECT_TRUE(EventSystem::pressedPointers().empty());
}

TEST_F(Automation, HeldTouchDragsFreelyAndReleases) {
    RectTransform& root = Box(canvas->gameObject(), "Volume", {100, 1000}, {800, 40});
    root.gameObject().AddComponent<ui::Image>();
    Slider& slider = root.gameObject().AddComponent<Slider>();

    EXPECT_FALSE(UiAutomation::TouchMove({500, 1020}));  // no finger yet
    EXPECT_FALSE(UiAutomation::TouchUp());
    ASSERT_TRUE(UiAutomation::TouchDown({300, 1020}));
    EXPECT_FALSE(UiAutomation::TouchDown({300, 1020}));  // one finger
    // A held finger blocks a drag as well as a second touch.
    EXPECT_FALSE(UiAutomation::Drag({0, 0}, {1, 1}, 1));
    Frame();
    EXPECT_NEAR(slider.value(), 200.f / 800.f, 1e-4);
    Frames(30);  // held still: nothing moves, the finger stays down
    EXPECT_NEAR(slider.value(), 200.f / 800.f, 1e-4);
    EXPECT_FALSE(EventSystem::pressedPointers().empty());
    // Back and forth, leaving the slider's height on the way: a drag keeps the control.
    for (Vec2 p : {Vec2{700, 1020}, Vec2{500, 1400}, Vec2{180, 1020}}) {
        ASSERT_TRUE(UiAutomation::TouchMove(p));
        Frame();
        EXPECT_NEAR(slider.value(), (p.x - 100) / 800.f, 1e-4) << p.x;
    }
    ASSERT_TRUE(UiAutomation::TouchUp());
    Frame();
    EXPECT_FALSE(UiAutomation::touching());
    EXPECT_TRUE(EventSystem::pressedPointers().empty());
    EXPECT_FALSE(UiAutomation::TouchMove({400, 1020}));
    Frame();
    // The value stays where the last accepted move left it, (180 - 100) / 800.
    EXPECT_NEAR(slider.value(), 80.f / 800.f, 1e-4);  // released: later moves change nothing
}

TEST_F(Automation, TypeTextAndTextOf) {
    RectTransform& box = Box(canvas->gameObject(), "Code", {100, 100}, {600, 100});
    box.gameObject().AddComponent<ui::Image>();
    InputField& field = box.gameObject().AddComponent<InputField>();
    RectTransform& t = CreateUiObject("Text", box.gameObject());
    field.SetTextComponent(&t.gameObject().AddComponent<ui::Text>());
    field.characterLimit = 15;

    UiActionResult r = UiAutomation::TypeText(box.gameObject(), "códigoSúperLargo2025");
    // Cutting the text at the limit still counts as success. "códigoSúperLarg" is 15 units, and
    // the "o2025" after it is dropped.
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(field.text(), "códigoSúperLarg");
    EXPECT_EQ(UiAutomation::TextOf(box.gameObject()), "códigoSúperLarg");
    EXPECT_EQ(UiAutomation::TextOf(button->gameObject()), "OK!");
    EXPECT_EQ(UiAutomation::TextOf(*GameObject::Find("Canvas/Ok/Label")), "OK!");
    // The button was made in SetUp, before the code field, so its label is found first.
    EXPECT_EQ(UiAutomation::TextOf(canvas->gameObject()), "OK!");  // the first label anywhere below
    // The button has no text field to type into.
    EXPECT_FALSE(UiAutomation::TypeText(button->gameObject(), "x").ok);

    field.SetInteractable(false);
    // The earlier typing may have left the field focused. Letting go here means that the refusal
    // rests on the field being switched off.
    field.DeactivateInputField();
    EXPECT_FALSE(UiAutomation::TypeText(box.gameObject(), "x").ok);
}

TEST_F(Automation, TreeListsPathsWithActiveFlags) {
    GameObject::Find("Canvas/Ok/Label")->SetActive(false);
    // A line holds the full path, indented two spaces per level, with a parent ahead of its
    // children. Inactive objects are listed too.
    EXPECT_EQ(UiAutomation::Tree(),
              "Canvas [active]\n"
              "  Canvas/Ok [active]\n"
              "    Canvas/Ok/Label [inactive]\n");
}

}  // namespace
}  // namespace uitest
