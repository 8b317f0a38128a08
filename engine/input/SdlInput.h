#pragma once
// Turns SDL's events into InputEvents. The platform's event pump hands every event here;
// game code never includes this header's SDL side.
union SDL_Event;

namespace engine {

class SdlInput {
public:
    // Pushes the input events `event` stands for; false when it is not an input event.
    static bool Handle(const SDL_Event& event);
    // Window coordinates (what SDL reports for the mouse) to output pixels, for high-DPI
    // windows whose drawable is larger than the window.
    static void SetWindowScale(float sx, float sy);
    // Opens the first accelerometer, where the device has one. Its readings replace the
    // keyboard simulation of tilt.
    static bool OpenAccelerometer();
    static void CloseAccelerometer();
};

}  // namespace engine
