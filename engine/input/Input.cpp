/*
 * Queues raw events and turns them into the per-frame state that the queries read. Push stamps an
 * event with the current frame count; each query first calls Sync, which applies the queued events
 * of earlier frames and steps the axes and simulated tilt once per frame. The end-of-frame
 * listener clears the one-frame flags, text, wheel and finished touches, while held keys and live
 * touches carry over. All of it shares one static State without locking, so pushes and queries
 * must not run concurrently.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Axis.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Simulated tilt: how far a held key tips the device (in g) and how fast it gets there.
constexpr float kSimulatedTilt = 0.5f;
// In g per second: from rest, a held key reaches the full 0.5 g after a quarter of a second.
constexpr float kTiltRate = 2.f;

struct State {
    // Events wait in `pending` in push order; once applied they are copied to `frame`, which lives
    // until the end of the frame.
    std::vector<InputEvent> pending;
    std::vector<InputEvent> frame;
    std::set<std::string, std::less<>> held, down, up;
    std::vector<Touch> touches;
    Vec2 mouse;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 wheel;
    std::string text;
    std::vector<KeyAxis> axes = DefaultAxes();
    Vec3 tilt{0, 0, -1};
    bool sensor = false;
    // Frame count of the last Integrate, so that several queries in one frame step the axes only
    // once.
    int64_t integratedFrame = -1;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

void EndOfFrame();

// Runs from both Push and Sync, whichever comes first; the flag keeps the listener from being
// added twice.
void Install() {
    if (S().installed) return;
    S().installed = true;
    World::onEndOfFrame().AddListener([] { EndOfFrame(); });
}

Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

void Apply(const InputEvent& e) {
    State& s = S();
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
            // A repeated KeyDown for a key already held inserts nothing and so does not raise
            // `down` again.
            if (s.held.insert(e.key).second) s.down.insert(e.key);
            break;
        case K::KeyUp:
            // A release counts only if the key was held. Press and release in one batch leave the
            // key in both `down` and `up` but not in `held`.
            if (s.held.erase(e.key)) s.up.insert(e.key);
            break;
        case K::PointerDown: {
            // Drops an older touch with this id, such as one that ended earlier in the same frame,
            // so that ids stay unique in the list.
            std::erase_if(s.touches, [&](const Touch& t) { return t.fingerId == e.pointerId; });
            Touch t;
            t.fingerId = e.pointerId;
            t.position = e.position;
            t.canvasPosition = Screen::ScreenToCanvas(e.position);
            t.phase = TouchPhase::Began;
            s.touches.push_back(t);
            std::sort(s.touches.begin(), s.touches.end(),
                      [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
            if (e.pointerId == 0) {
                s.mouse = e.position;
                if (!s.mouseHeld) s.mouseDown = true;
                s.mouseHeld = true;
            }
            break;
        }
        case K::PointerMove:
        case K::PointerUp:
        case K::PointerCancel: {
            if (Touch* t = FindTouch(e.pointerId)) {
                if (e.kind != K::PointerCancel) {
                    // Sums all moves of the frame: x going 10, 14, 20 adds 4 and then 6, giving
                    // 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    t->canvasPosition = Screen::ScreenToCanvas(e.position);
                }
                if (e.kind == K::PointerMove) {
                    // A touch that began this frame stays Began even if it also moved, so the game
                    // does not miss its start.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                } else {
                    // The lifted touch stays in the list with its final phase until EndOfFrame
                    // removes it. A tap applied within one frame therefore shows only as Ended.
                    t->phase = e.kind == K::PointerUp ? TouchPhase::Ended : TouchPhase::Canceled;
                }
            }
            // Pointer 0 also drives the mouse state, whether or not a touch with that id was
            // found. A cancel releases the button but leaves the mouse position alone.
            if (e.pointerId == 0) {
                if (e.kind != K::PointerCancel) s.mouse = e.position;
                if (e.kind != K::PointerMove && s.mouseHeld) {
                    s.mouseHeld = false;
                    s.mouseUp = true;
                }
            }
            break;
        }
        case K::Hover: s.mouse = e.position; break;
        case K::Text: s.text += e.text; break;
        case K::Tilt:
            s.tilt = e.tilt;
            // Stops the key simulation in Integrate; only Reset clears this flag.
            s.sensor = true;
            break;
        case K::Wheel: s.wheel += e.position; break;
    }
    s.frame.push_back(e);
}

// Compares without normalizing, so the key names in the axes and in Integrate must already be
// canonical.
bool IsHeld(const std::string& key) { return S().held.count(key) > 0; }

void Integrate(float dt) {
    State& s = S();
    for (auto& axis : s.axes) axis.Step(axis.Raw(IsHeld), dt);
    if (s.sensor) return;
    // Opposite keys cancel out, and with none held the target is zero, which eases the device back
    // to flat.
    Vec2 target{(IsHeld("l") ? kSimulatedTilt : 0.f) - (IsHeld("j") ? kSimulatedTilt : 0.f),
                (IsHeld("i") ? kSimulatedTilt : 0.f) - (IsHeld("k") ? kSimulatedTilt : 0.f)};
    float x = Mathf::MoveTowards(s.tilt.x, target.x, kTiltRate * dt);
    float y = Mathf::MoveTowards(s.tilt.y, target.y, kTiltRate * dt);
    // Picks z so that the vector has length 1 and points down: x = 0.5, y = 0 gives z =
    // -sqrt(0.75), about -0.87. The max keeps rounding from handing sqrt a negative number.
    s.tilt = {x, y, -std::sqrt(std::max(0.f, 1.f - x * x - y * y))};
}

// Makes the events of earlier frames visible and steps the axes once per frame.
void Sync() {
    Install();
    State& s = S();
    int64_t now = Time::frameCount();
    // Stamps are in push order, so the events before the first one stamped `now` are those of
    // earlier frames. With stamps 4, 4, 5 in frame 5, two are applied and the third waits.
    std::size_t n = 0;
    while (n < s.pending.size() && s.pending[n].stamp != now) ++n;
    if (n > 0) {
        std::vector<InputEvent> ready(s.pending.begin(), s.pending.begin() + n);
        s.pending.erase(s.pending.begin(), s.pending.begin() + n);
        for (auto& e : ready) Apply(e);
    }
    if (s.integratedFrame != now) {
        s.integratedFrame = now;
        Integrate(Time::unscaledDeltaTime());
    }
}

void EndOfFrame() {
    // Catches up first, so a frame in which nothing queried input still takes in its events and
    // steps the axes. Their one-frame flags are then cleared below instead of showing up a frame
    // late.
    Sync();
    State& s = S();
    s.frame.clear();
    s.down.clear();
    s.up.clear();
    s.text.clear();
    s.wheel = {};
    s.mouseDown = s.mouseUp = false;
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // A surviving touch reads Stationary with no delta unless a move arrives in the next frame.
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

// Names must match exactly, case included: "horizontal" finds nothing and the axis queries then
// read 0.
const KeyAxis* FindAxis(std::string_view name) {
    for (auto& a : S().axes)
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace

bool Input::GetKey(std::string_view name) {
    Sync();
    return S().held.count(NormalizeKeyName(name)) > 0;
}

bool Input::GetKeyDown(std::string_view name) {
    Sync();
    return S().down.count(NormalizeKeyName(name)) > 0;
}

bool Input::GetKeyUp(std::string_view name) {
    Sync();
    return S().up.count(NormalizeKeyName(name)) > 0;
}

bool Input::anyKey() {
    Sync();
    return !S().held.empty() || S().mouseHeld;
}

bool Input::anyKeyDown() {
    Sync();
    return !S().down.empty() || S().mouseDown;
}

float Input::GetAxis(std::string_view name) {
    Sync();
    const KeyAxis* a = FindAxis(name);
    return a ? a->value : 0.f;
}

float Input::GetAxisRaw(std::string_view name) {
    Sync();
    const KeyAxis* a = FindAxis(name);
    return a ? a->Raw(IsHeld) : 0.f;
}

int Input::touchCount() {
    Sync();
    return static_cast<int>(S().touches.size());
}

Touch Input::GetTouch(int index) {
    Sync();
    auto& t = S().touches;
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

// The reference points into live state, which later queries and the end of the frame change; copy
// it to keep a snapshot.
const std::vector<Touch>& Input::touches() {
    Sync();
    return S().touches;
}

Vec2 Input::mousePosition() {
    Sync();
    return S().mouse;
}

bool Input::GetMouseButton(int button) {
    Sync();
    return button == 0 && S().mouseHeld;
}

bool Input::GetMouseButtonDown(int button) {
    Sync();
    return button == 0 && S().mouseDown;
}

bool Input::GetMouseButtonUp(int button) {
    Sync();
    return button == 0 && S().mouseUp;
}

Vec2 Input::mouseScrollDelta() {
    Sync();
    return S().wheel;
}

Vec3 Input::acceleration() {
    Sync();
    return S().tilt;
}

const std::string& Input::inputString() {
    Sync();
    return S().text;
}

const std::vector<InputEvent>& Input::frameEvents() {
    Sync();
    return S().frame;
}

void Input::Push(InputEvent event) {
    Install();
    // Overwrites whatever stamp the caller set, since Sync depends on it to hold the event back
    // until the next frame.
    event.stamp = Time::frameCount();
    S().pending.push_back(std::move(event));
}

void Input::Reset() {
    // The listener stays registered with World across a reset, so the flag must survive too;
    // otherwise the next Install would add a second one.
    bool installed = S().installed;
    S() = State{};
    S().installed = installed;
}

}  // namespace engine
