/*
 * Builds InputEvents for simulated keys, pointers, text and tilt and queues them through
 * Input::Push. Key calls go through PushKey, which normalizes the name first; pointer, hover and
 * wheel calls share PushPointer, and the canvas variants convert to screen pixels before joining
 * the same path. Input state is not touched here, so an injected event shows up in queries only
 * once Input has applied it in a later frame.
 */
#include "engine/input/Inject.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

// Input stores event keys as they come but normalizes the names in queries, so the key must be
// canonical here: "ESC" is pushed as "escape".
bool PushKey(std::string_view name, InputEvent::Kind kind) {
    std::string key = NormalizeKeyName(name);
    if (key.empty()) {
        Log::Warning("Input: unknown key name \"" + std::string(name) + "\"");
        return false;
    }
    InputEvent e;
    e.kind = kind;
    e.key = std::move(key);
    Input::Push(std::move(e));
    return true;
}

void PushPointer(InputEvent::Kind kind, int id, Vec2 screen) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = screen;
    Input::Push(std::move(e));
}

}  // namespace

bool InputInjector::PressKey(std::string_view name) { return PushKey(name, InputEvent::Kind::KeyDown); }
bool InputInjector::ReleaseKey(std::string_view name) { return PushKey(name, InputEvent::Kind::KeyUp); }
// An unknown name fails at the press, so the release is skipped and only one warning is logged.
bool InputInjector::TapKey(std::string_view name) { return PressKey(name) && ReleaseKey(name); }

void InputInjector::TouchDown(int id, Vec2 screen) { PushPointer(InputEvent::Kind::PointerDown, id, screen); }
void InputInjector::TouchMove(int id, Vec2 screen) { PushPointer(InputEvent::Kind::PointerMove, id, screen); }
void InputInjector::TouchUp(int id, Vec2 screen) { PushPointer(InputEvent::Kind::PointerUp, id, screen); }
void InputInjector::TouchCancel(int id) { PushPointer(InputEvent::Kind::PointerCancel, id, {}); }

void InputInjector::TouchDownCanvas(int id, Vec2 canvas) { TouchDown(id, Screen::CanvasToScreen(canvas)); }
void InputInjector::TouchMoveCanvas(int id, Vec2 canvas) { TouchMove(id, Screen::CanvasToScreen(canvas)); }
void InputInjector::TouchUpCanvas(int id, Vec2 canvas) { TouchUp(id, Screen::CanvasToScreen(canvas)); }

void InputInjector::MouseHover(Vec2 screen) { PushPointer(InputEvent::Kind::Hover, 0, screen); }
// The steps travel in the event's position field and are not screen pixels.
void InputInjector::Wheel(Vec2 steps) { PushPointer(InputEvent::Kind::Wheel, 0, steps); }

void InputInjector::Text(std::string_view utf8) {
    if (utf8.empty()) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::string(utf8);
    Input::Push(std::move(e));
}

void InputInjector::Tilt(Vec3 g) {
    InputEvent e;
    e.kind = InputEvent::Kind::Tilt;
    e.tilt = g;
    Input::Push(std::move(e));
}

}  // namespace engine
