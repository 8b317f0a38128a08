#pragma once
// The surface the player sees, in output pixels, and how the reference canvas is scaled onto
// it. The platform window sets the size on every resize; headless runs keep the reference
// size, so screen pixels equal canvas units there.
#include "engine/core/Math.h"

namespace engine {

// Canvas scaler maths, as a screen-space canvas scales to the screen.
struct CanvasScaling {
    enum class Mode {
        MatchWidthOrHeight,  // blend (in log space) between fitting the width and the height
        Expand,              // the whole reference area stays visible; extra space is canvas
        Shrink,              // the canvas never extends past the reference area
    };
    static constexpr Vec2 kPortrait{1080.f, 1920.f};
    static constexpr Vec2 kLandscape{1920.f, 1080.f};

    Vec2 reference = kPortrait;
    Mode mode = Mode::Expand;
    float match = 0.5f;  // 0 = width, 1 = height; MatchWidthOrHeight only

    // Screen pixels per canvas unit.
    float ScaleFactor(Vec2 screen) const;
    // The canvas size that covers the screen.
    Vec2 CanvasSize(Vec2 screen) const;
};

class Screen {
public:
    static int width();
    static int height();
    static Vec2 size() { return {float(width()), float(height())}; }
    static void SetSize(int width, int height);

    // The scaling of the current scene's canvases (portrait unless a scene asks otherwise);
    // touches report their canvas position through it.
    static const CanvasScaling& canvasScaling();
    static void SetCanvasScaling(const CanvasScaling& scaling);
    static Vec2 ScreenToCanvas(Vec2 screenPoint);
    static Vec2 CanvasToScreen(Vec2 canvasPoint);

    // Back to 1080 x 1920 portrait (tests).
    static void Reset();
};

}  // namespace engine
