/*
 * Plays one artificial finger and a typist against the live interface. Tap checks what lies under
 * the target's centre and hands its events straight to the event system, while drags and held
 * touches go through the input injector. A timed drag and a held touch share one state record and
 * exclude each other; an end-of-frame listener advances the drag. The text and tree functions only
 * read the scene.
 */
#include "engine/ui/UiAutomation.h"

#include <cstdio>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Inject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

// The from and to points are in screen space, while touchAt is a canvas point; the two go to
// different injector calls and must not be mixed.
struct DragState {
    bool installed = false;
    bool active = false;
    bool touching = false;  // a finger held by TouchDown
    Vec2 touchAt;
    Vec2 from, to;
    float seconds = 0, elapsed = 0;
};

DragState& D() {
    static DragState d;
    return d;
}

// An object counts as under itself, and a null node is under nothing unless the loop finds a
// match.
bool IsUnder(const GameObject* node, const GameObject* ancestor) {
    for (const GameObject* g = node; g; g = g->parentObject())
        if (g == ancestor) return true;
    return false;
}

std::string Point(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

void StepDrag() {
    DragState& d = D();
    if (!d.active) return;
    d.elapsed += Time::unscaledDeltaTime();
    float t = d.seconds > 0 ? Mathf::Clamp01(d.elapsed / d.seconds) : 1.f;
    Vec2 at = d.from + (d.to - d.from) * t;
    // The last step also sends a move, so the finger reaches the end point before it is lifted
    // there.
    InputInjector::TouchMove(UiAutomation::kPointerId, at);
    if (t >= 1.f) {
        InputInjector::TouchUp(UiAutomation::kPointerId, d.to);
        d.active = false;
    }
}

// Parents come before their children. The flag is the object's own, so a child can read active
// below an inactive parent.
void WriteTree(std::ostringstream& out, const GameObject& g, int depth) {
    out << std::string(depth * 2, ' ') << g.Path() << (g.activeSelf() ? " [active]" : " [inactive]") << '\n';
    for (auto& child : g.children()) WriteTree(out, *child, depth + 1);
}

}  // namespace

std::optional<Vec2> UiAutomation::ScreenCenter(GameObject& target) {
    RectTransform* rt = RectTransform::Of(target);
    Canvas* canvas = target.GetComponentInParent<Canvas>();
    if (!rt || !canvas) return std::nullopt;
    // Layout must run before the centre is read, or a rectangle changed this frame would give its
    // old place.
    UpdateUiLayout();
    return canvas->CanvasToScreen(rt->worldCenter());
}

UiActionResult UiAutomation::Tap(GameObject& target) {
    std::string name = target.Path();
    if (!target.activeInHierarchy()) return {false, name + " is not active"};
    auto at = ScreenCenter(target);
    if (!at) return {false, name + " is not an interface object on a canvas"};
    RaycastHit hit = EventSystem::Raycast(*at);
    if (!hit.object) return {false, name + ": nothing takes touches at its centre " + Point(*at)};
    // Either direction is accepted: the hit may be a child of the target, such as a label, or an
    // ancestor that takes the touch for it. A sibling on top is refused.
    if (!IsUnder(hit.object, &target) && !IsUnder(&target, hit.object))
        return {false, name + " is covered by " + hit.object->Path() + " at " + Point(*at)};
    InputEvent e;
    e.pointerId = kPointerId;
    e.position = *at;
    e.kind = InputEvent::Kind::PointerDown;
    EventSystem::HandlePointer(e);
    e.kind = InputEvent::Kind::PointerUp;
    EventSystem::HandlePointer(e);
    return {true, "tapped " + hit.object->Path()};
}

bool UiAutomation::Drag(Vec2 from, Vec2 to, float seconds) {
    DragState& d = D();
    if (d.active || d.touching) return false;
    // The listener is added once and stays. A second one would step the drag twice a frame and
    // halve its duration.
    if (!d.installed) {
        d.installed = true;
        World::onEndOfFrame().AddListener([] { StepDrag(); });
    }
    d.active = true;
    d.from = from;
    d.to = to;
    d.seconds = std::max(0.f, seconds);
    d.elapsed = 0;
    InputInjector::TouchDown(kPointerId, from);
    return true;
}

UiActionResult UiAutomation::Drag(GameObject& from, GameObject& to, float seconds) {
    for (GameObject* g : {&from, &to})
        if (!g->activeInHierarchy()) return {false, g->Path() + " is not active"};
    // Both centres are fixed before the press goes in; objects that move during the drag are not
    // followed.
    auto a = ScreenCenter(from);
    auto b = ScreenCenter(to);
    if (!a) return {false, from.Path() + " is not an interface object on a canvas"};
    if (!b) return {false, to.Path() + " is not an interface object on a canvas"};
    if (!Drag(*a, *b, seconds)) return {false, "another drag is still running"};
    return {true, "dragging from " + Point(*a) + " to " + Point(*b)};
}

bool UiAutomation::dragging() { return D().active; }

bool UiAutomation::TouchDown(Vec2 canvas) {
    DragState& d = D();
    if (d.active || d.touching) return false;
    d.touching = true;
    d.touchAt = canvas;
    InputInjector::TouchDownCanvas(kPointerId, canvas);
    return true;
}

bool UiAutomation::TouchMove(Vec2 canvas) {
    DragState& d = D();
    if (!d.touching) return false;
    // Remembered because TouchUp takes no position and releases at the last point given.
    d.touchAt = canvas;
    InputInjector::TouchMoveCanvas(kPointerId, canvas);
    return true;
}

bool UiAutomation::TouchUp() {
    DragState& d = D();
    if (!d.touching) return false;
    d.touching = false;
    InputInjector::TouchUpCanvas(kPointerId, d.touchAt);
    return true;
}

bool UiAutomation::touching() { return D().touching; }

void UiAutomation::Cancel() {
    // With no finger down, no cancel is sent. Clearing the flags also stops StepDrag from sending
    // more moves.
    if (!D().active && !D().touching) return;
    D().active = false;
    D().touching = false;
    InputInjector::TouchCancel(kPointerId);
}

UiActionResult UiAutomation::TypeText(GameObject& target, std::string_view text) {
    std::string name = target.Path();
    InputField* field = target.GetComponent<InputField>();
    if (!field) field = target.GetComponentInChildren<InputField>();
    if (!field) return {false, name + " has no text field"};
    if (!field->gameObject().activeInHierarchy()) return {false, name + " is not active"};
    if (!field->IsInteractable() || field->readOnly) return {false, name + " cannot be typed into"};
    field->ActivateInputField();
    // Focus is checked after asking for it, so text is inserted only into a field that really took
    // it.
    if (!field->isFocused()) return {false, name + " did not take the focus"};
    field->Insert(text);
    // On success the message is the field's whole text, which can differ from what was typed if it
    // already held some or reached its limit.
    return {true, field->text()};
}

std::optional<std::string> UiAutomation::TextOf(const GameObject& target) {
    if (auto* field = target.GetComponent<InputField>()) return field->text();
    if (auto* label = target.GetComponent<Text>()) return label->text();
    if (auto* label = target.GetComponentInChildren<Text>()) return label->text();
    if (auto* label = target.GetComponentInChildren<Text>(true)) return label->text();
    // No value means no text component was found; an empty label gives an empty string instead.
    return std::nullopt;
}

std::string UiAutomation::Tree(bool persistent) {
    std::ostringstream out;
    for (auto& root : SceneManager::activeScene().rootObjects()) WriteTree(out, *root, 0);
    if (persistent)
        for (auto& root : SceneManager::dontDestroyOnLoadScene().rootObjects()) WriteTree(out, *root, 0);
    return out.str();
}

}  // namespace engine::ui
