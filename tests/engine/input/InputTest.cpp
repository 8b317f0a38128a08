/*
 * Feeds injected keyboard, touch, tilt and text events through World::RunFrame and checks what a
 * component reads back from Input during its Update. The fixture resets the global world, time,
 * input and screen state, then adds a Probe whose callback each test supplies. A test queues
 * events through InputInjector, runs frames, and compares the values its callback captured. Events
 * queued between frames become visible in the next frame, so the order of injecting and running
 * frames is what these cases turn on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Inject.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Screen.h"

using namespace engine;

namespace {

// A fixed step makes eased values depend only on the number of frames run: 10 frames are 1/6 s and
// 60 frames are one second.
constexpr double kDt = 1.0 / 60;

// Reads input from inside a frame, the way game code does.
struct Probe : Component {
    // The lambdas stored here capture test locals by reference, so no frame may run after the test
    // body has returned.
    std::function<void()> onUpdate;
    void Update() override { if (onUpdate) onUpdate(); }
};

struct InputFixture : ::testing::Test {
    Probe* probe = nullptr;
    // The state reset here is static and shared by the whole process, so leftovers from an earlier
    // test would leak in. The probe has to be created after World::Clear, or it would be removed
    // along with the old objects.
    void SetUp() override {
        World::Clear();
        Time::Reset();
        Input::Reset();
        Screen::Reset();
        probe = &GameObject::Create("Probe").AddComponent<Probe>();
    }
    void TearDown() override {
        World::Clear();
        Input::Reset();
    }
    static void Frame() { World::RunFrame(kDt); }
};

struct KeyState {
    bool down, held, up;
    bool operator==(const KeyState&) const = default;
};

using Keys = InputFixture;

TEST_F(Keys, PressIsDownForOneFrameThenHeldUntilReleased) {
    std::vector<KeyState> seen;
    probe->onUpdate = [&] {
        seen.push_back({Input::GetKeyDown("space"), Input::GetKey("Space"), Input::GetKeyUp("SPACE")});
    };
    InputInjector::PressKey("space");
    Frame();
    Frame();
    InputInjector::ReleaseKey("space");
    Frame();
    Frame();
    // One row per frame: pressed, still held, released, idle. The three reads use different
    // capitalization of the same name, so the rows also show that lookups ignore case.
    std::vector<KeyState> want = {{true, true, false}, {false, true, false}, {false, false, true}, {false, false, false}};
    EXPECT_EQ(seen, want);
}

// Both events land in one frame. The down and up edges are kept side by side, while the held state
// reflects the end of the sequence and is already false.
TEST_F(Keys, TapBetweenFramesShowsDownAndUpInTheSameFrame) {
    std::vector<KeyState> seen;
    probe->onUpdate = [&] { seen.push_back({Input::GetKeyDown("a"), Input::GetKey("a"), Input::GetKeyUp("a")}); };
    InputInjector::TapKey("A");
    Frame();
    Frame();
    std::vector<KeyState> want = {{true, false, true}, {false, false, false}};
    EXPECT_EQ(seen, want);
}

TEST_F(Keys, PressDuringAFrameIsSeenTheFrameAfter) {
    std::vector<bool> seen;
    int frame = 0;
    probe->onUpdate = [&] {
        // The press is injected only on the first frame, from inside Update. The same frame must
        // still read false, and the next one reads it under the alias "enter" although it was
        // pressed as "return".
        if (frame++ == 0) {
            InputInjector::PressKey("return");
            seen.push_back(Input::GetKeyDown("return"));
        } else {
            seen.push_back(Input::GetKeyDown("enter"));
        }
    };
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(Keys, UnknownKeyIsLoggedAndNotPushed) {
    LogCapture log;
    EXPECT_FALSE(InputInjector::PressKey("hyperdrive"));
    EXPECT_TRUE(log.Contains("hyperdrive"));
    // Starts true so the final check fails if the callback never runs.
    bool any = true;
    probe->onUpdate = [&] { any = Input::anyKeyDown(); };
    Frame();
    EXPECT_FALSE(any);
}

TEST(KeyNames, NormalizesCaseAndAliases) {
    struct Case { const char* in; const char* want; };
    const Case cases[] = {
        {"A", "a"},         {"7", "7"},          {"Left", "left"},   {"ENTER", "return"},
        {"esc", "escape"},  {"`", "backquote"},  {"F12", "f12"},     {"f13", ""},
        {"Left Shift", "left shift"},            {"shift", "left shift"}, {" ", "space"},
        {"ab", ""},         {"", ""},            {"fx", ""},
    };
    // The input is appended in quotes so that a failing row with a blank name can still be told
    // apart.
    for (auto& c : cases) EXPECT_EQ(NormalizeKeyName(c.in), c.want) << '"' << c.in << '"';
}

using Axis = InputFixture;

TEST_F(Axis, HorizontalEasesInSnapsOnReverseAndFallsBack) {
    float value = 0, raw = 0;
    probe->onUpdate = [&] {
        value = Input::GetAxis("Horizontal");
        raw = Input::GetAxisRaw("Horizontal");
    };
    InputInjector::PressKey("right");
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_NEAR(value, 0.5f, 1e-4);  // 3 units/s for 10/60 s
    EXPECT_EQ(raw, 1.f);
    // Thirty more frames at 3 units/s would bring the total to 2.0, so reading 1 shows that the
    // axis is clamped.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(value, 1.f);

    // Reversing snaps through zero instead of gliding back across it.
    InputInjector::ReleaseKey("right");
    // Release and press are queued before the same frame. The eased value drops from 1 to 0 at
    // once and then moves one step the other way, 3/60 = 0.05, while the raw value goes straight
    // to -1.
    InputInjector::PressKey("a");
    Frame();
    EXPECT_NEAR(value, -0.05f, 1e-4);
    EXPECT_EQ(raw, -1.f);

    InputInjector::ReleaseKey("a");
    // Only 0.05 is left to decay, so the value has to settle on zero well within twenty frames and
    // must not overshoot it.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_EQ(raw, 0.f);
}

TEST_F(Axis, OppositeKeysCancelAndVerticalUsesWS) {
    // Starting at 9, a value the axis never gives, exposes a callback that did not run.
    float h = 9, v = 9;
    probe->onUpdate = [&] {
        h = Input::GetAxisRaw("Horizontal");
        v = Input::GetAxisRaw("Vertical");
    };
    // The arrow key adds -1 and the letter key +1 to the same axis, so Horizontal sums to 0 while
    // "w" alone drives Vertical to 1.
    InputInjector::PressKey("left");
    InputInjector::PressKey("d");
    InputInjector::PressKey("w");
    Frame();
    EXPECT_EQ(h, 0.f);
    EXPECT_EQ(v, 1.f);
    EXPECT_EQ(Input::GetAxis("NoSuchAxis"), 0.f);
}

using Touches = InputFixture;

TEST_F(Touches, DownMoveUpWalkThroughThePhases) {
    std::vector<Touch> seen;
    // A frame without touches is recorded with finger id -1, which keeps one entry per frame and
    // lets the indexes below stand for frame numbers.
    probe->onUpdate = [&] { Touch none;
        none.fingerId = -1;
        seen.push_back(Input::touchCount() ? Input::GetTouch(0) : none); };
    InputInjector::TouchDown(3, {100, 200});
    Frame();
    InputInjector::TouchMove(3, {130, 190});
    // Two moves before one frame merge into a single Moved touch. Its delta spans both, from (100,
    // 200) to (150, 180), which gives (50, -20).
    InputInjector::TouchMove(3, {150, 180});
    Frame();
    Frame();
    InputInjector::TouchUp(3, {150, 180});
    Frame();
    Frame();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[0].fingerId, 3);
    EXPECT_EQ(seen[0].position, Vec2(100, 200));
    EXPECT_EQ(seen[1].phase, TouchPhase::Moved);
    EXPECT_EQ(seen[1].deltaPosition, Vec2(50, -20));
    EXPECT_EQ(seen[2].phase, TouchPhase::Stationary);
    EXPECT_EQ(seen[2].deltaPosition, Vec2(0, 0));
    EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
    EXPECT_EQ(seen[4].fingerId, -1);  // gone
}

TEST_F(Touches, CanvasPositionFollowsTheScreenScaling) {
    // Half the 1080 x 1920 reference gives a scale of 0.5, so canvas point (540, 960) lands on
    // screen pixel (270, 480).
    Screen::SetSize(540, 960);
    Touch t;
    probe->onUpdate = [&] { if (Input::touchCount()) t = Input::GetTouch(0); };
    InputInjector::TouchDownCanvas(1, {540, 960});
    Frame();
    EXPECT_EQ(t.position, Vec2(270, 480));
    EXPECT_EQ(t.canvasPosition, Vec2(540, 960));
}

TEST_F(Touches, QuickTapKeepsBothEventsAndMouseIsFingerZero) {
    std::vector<InputEvent::Kind> kinds;
    // The starting values are the opposite of what is expected, so none of the later checks can
    // pass without the callback having run.
    bool down = false, up = false, held = true;
    int count = -1;
    probe->onUpdate = [&] {
        for (auto& e : Input::frameEvents()) kinds.push_back(e.kind);
        down = Input::GetMouseButtonDown(0);
        up = Input::GetMouseButtonUp(0);
        held = Input::GetMouseButton(0);
        count = Input::touchCount();
    };
    InputInjector::TouchDown(0, {10, 10});
    InputInjector::TouchUp(0, {10, 10});
    Frame();
    using K = InputEvent::Kind;
    EXPECT_EQ(kinds, (std::vector<K>{K::PointerDown, K::PointerUp}));
    EXPECT_TRUE(down);
    EXPECT_TRUE(up);
    EXPECT_FALSE(held);
    EXPECT_EQ(count, 1);  // seen as Ended this frame
    Frame();
    EXPECT_EQ(count, 0);
}

TEST_F(Touches, TwoFingersAreTrackedApartSortedById) {
    std::vector<Touch> ts;
    probe->onUpdate = [&] { ts = Input::touches(); };
    InputInjector::TouchDown(2, {50, 50});
    // Finger 2 goes down first, yet finger 1 must come first in the list. Once its Ended frame has
    // passed, finger 1 drops out and finger 2 moves to index 0.
    InputInjector::TouchDown(1, {10, 10});
    Frame();
    InputInjector::TouchUp(1, {10, 10});
    InputInjector::TouchMove(2, {60, 50});
    Frame();
    ASSERT_EQ(ts.size(), 2u);
    EXPECT_EQ(ts[0].fingerId, 1);
    EXPECT_EQ(ts[0].phase, TouchPhase::Ended);
    EXPECT_EQ(ts[1].phase, TouchPhase::Moved);
    Frame();
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_EQ(ts[0].fingerId, 2);
}

using Tilt = InputFixture;

TEST_F(Tilt, KeysTipTheSimulatedDeviceAndASensorTakesOver) {
    Vec3 a;
    probe->onUpdate = [&] { a = Input::acceleration(); };
    Frame();
    EXPECT_EQ(a, Vec3(0, 0, -1));
    InputInjector::PressKey("l");
    // After a full second the tilt rests at x = 0.5. The vector keeps unit length, so z shrinks in
    // size but stays negative.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(a.x, 0.5f);
    EXPECT_NEAR(a.Length(), 1.f, 1e-5);
    EXPECT_LT(a.z, 0.f);

    // The reading has a length of about 0.995, so exact equality shows it is passed on without
    // being normalized, even though "l" is still held down.
    InputInjector::Tilt({-0.2f, 0.1f, -0.97f});
    Frame();
    Frame();
    EXPECT_EQ(a, Vec3(-0.2f, 0.1f, -0.97f));
}

TEST_F(Keys, TextTypedBetweenFramesIsReadOnce) {
    std::vector<std::string> seen;
    probe->onUpdate = [&] { seen.push_back(Input::inputString()); };
    InputInjector::Text("ho");
    // Both pieces are queued before one frame and must join in order, with the non-ASCII letter
    // intact.
    InputInjector::Text("la ñ");
    Frame();
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"hola ñ", ""}));
}

}  // namespace
