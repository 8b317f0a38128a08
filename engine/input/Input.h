#pragma once
// What the player is doing with keys, fingers, mouse and the device's tilt, read the way game
// code reads input: "down this frame", "held", "up this frame", touches with phases and a
// smoothed horizontal axis.
//
// Frame rule: an event pushed between two frames is seen during the next frame (GetKeyDown is
// true for exactly that frame); an event pushed during a frame is seen in the frame after.
// Per-frame flags clear at the end of each frame.
//
// Axes: "Horizontal" (left/right arrows, A/D) and "Vertical" (up/down arrows, W/S) move
// towards their raw value at 3 units per second, fall back at 3 per second, and snap through
// zero when reversed.
// Tilt: Input::acceleration() is in g, (0, 0, -1) when the device lies flat; x grows when the
// device tilts right. Without a sensor it is simulated from the keys J/L (x) and I/K (y).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool anyKey();
    static bool anyKeyDown();

    static float GetAxis(std::string_view name);     // smoothed, -1..1; unknown axes read 0
    static float GetAxisRaw(std::string_view name);  // -1, 0 or 1 from the keys held

    static int touchCount();
    static Touch GetTouch(int index);  // 0 <= index < touchCount()
    static const std::vector<Touch>& touches();

    // The mouse's left button is button 0 and also finger 0; other buttons read false.
    static Vec2 mousePosition();  // screen pixels, origin bottom left
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mouseScrollDelta();

    static Vec3 acceleration();

    // Text typed since the last frame, UTF-8.
    static const std::string& inputString();
    // The raw events seen this frame, in arrival order (the UI event system and text fields
    // consume these so that a press and release between two frames both count).
    static const std::vector<InputEvent>& frameEvents();

    // The single entry of every input: the SDL pump and the injection API call it.
    static void Push(InputEvent event);

    // Clears every state and queued event (tests, restarts).
    static void Reset();
};

}  // namespace engine
