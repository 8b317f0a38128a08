#pragma once
// Screen orientation as a phone knows it, played on the desktop through the window's aspect:
// a portrait orientation makes the window taller than wide, a landscape one wider than tall,
// and automatic rotation follows the window as the player sizes it, within the allowed
// orientations. The canvas reference of the screen turns with it (1080 x 1920 or 1920 x 1080).
#include <functional>

#include "engine/core/Event.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

struct AllowedOrientations {
    bool portrait = true;
    bool portraitUpsideDown = false;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

class Orientation {
public:
    // What was asked: a fixed orientation or AutoRotation.
    static ScreenOrientation requested();
    static void Set(ScreenOrientation orientation);
    static AllowedOrientations& allowed();

    // What the screen shows now (never AutoRotation).
    static ScreenOrientation current();
    // How the device is held: on desktop, the window's aspect.
    static DeviceOrientation device();
    static bool IsLandscape(ScreenOrientation o) {
        return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
    }

    // The window, when there is one, sizes itself for `landscape` on request.
    static void SetWindowShaper(std::function<void(bool landscape)> shaper);
    // The window reports its aspect after each resize; the orientation follows it.
    static void WindowResized(int width, int height);
    // Raised when current() changes.
    static Event<ScreenOrientation>& onChanged();

    static void Reset();
};

}  // namespace engine
