#pragma once
// Drives input from tests and the automation driver. Each call becomes an InputEvent pushed
// through Input::Push, exactly as the SDL pump does for a real player.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class InputInjector {
public:
    // Unknown key names are logged and ignored; the return value says whether it was pushed.
    static bool PressKey(std::string_view name);
    static bool ReleaseKey(std::string_view name);
    // Press and release: the next frame sees both GetKeyDown and GetKeyUp.
    static bool TapKey(std::string_view name);

    // Fingers by id (0 is the mouse's left button); positions in screen pixels, y up.
    static void TouchDown(int id, Vec2 screen);
    static void TouchMove(int id, Vec2 screen);
    static void TouchUp(int id, Vec2 screen);
    static void TouchCancel(int id);
    // The same in canvas units of the screen's canvas.
    static void TouchDownCanvas(int id, Vec2 canvas);
    static void TouchMoveCanvas(int id, Vec2 canvas);
    static void TouchUpCanvas(int id, Vec2 canvas);

    // The mouse moving with no button held (hover).
    static void MouseHover(Vec2 screen);
    static void Wheel(Vec2 steps);

    static void Text(std::string_view utf8);
    // A sensor reading; from then on the key simulation stops until Input::Reset.
    static void Tilt(Vec3 accelerationInG);
};

}  // namespace engine
