#pragma once
// One raw input happening. The SDL pump and the injection API both turn what happened into
// these and hand them to Input::Push, so tests and automation take the same path as a player.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        PointerDown,   // finger or left mouse button pressed at `position`
        PointerMove,   // a pressed pointer moved
        PointerUp,
        PointerCancel,  // the system took the finger away (no click)
        Hover,          // the mouse moved with no button held
        Text,           // committed text input, UTF-8
        Tilt,           // a measured (or injected) acceleration, in g
        Wheel,          // scroll wheel: `position` holds the (x, y) steps
    };
    Kind kind = Kind::KeyDown;
    std::string key;   // normalized name (KeyNames.h) for key events
    int pointerId = 0; // 0 = mouse, 1.. fingers
    Vec2 position;     // screen pixels, origin bottom left, y up
    std::string text;
    Vec3 tilt;
    int64_t stamp = 0;  // frame count when pushed; set by Input::Push
};

}  // namespace engine
