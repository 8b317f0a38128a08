#pragma once
// One finger on the screen, as the game reads it. The mouse's left button is finger 0;
// real fingers get the lowest free id from 1 up, kept until they lift.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;        // screen pixels, origin bottom left, y up
    Vec2 canvasPosition;  // reference-canvas units of the screen's canvas, origin bottom left
    Vec2 deltaPosition;   // screen pixels moved this frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
