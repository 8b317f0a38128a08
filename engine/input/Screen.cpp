/*
 * Keeps the one screen size and canvas scaling and converts points between screen pixels and
 * canvas units. Both conversions work out the scale factor from the current size and scaling on
 * each call, so a change to either affects the next conversion.
 */
#include "engine/input/Screen.h"

#include <cmath>

namespace engine {
namespace {

struct ScreenState {
    int width = 1080;
    int height = 1920;
    CanvasScaling scaling;
};

ScreenState& TheScreen() {
    static ScreenState s;
    return s;
}

}  // namespace

float CanvasScaling::ScaleFactor(Vec2 screen) const {
    // A factor of 1 for degenerate sizes avoids dividing by zero here and taking the logarithm of
    // zero below.
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.f;
    float sx = screen.x / reference.x;
    float sy = screen.y / reference.y;
    switch (mode) {
        // On a 1080 x 2400 screen with a 1080 x 1920 reference, sx is 1 and sy is 1.25. Expand
        // takes 1, for a 1080 x 2400 canvas; Shrink takes 1.25, for 864 x 1920.
        case Mode::Expand: return std::min(sx, sy);
        case Mode::Shrink: return std::max(sx, sy);
        case Mode::MatchWidthOrHeight: {
            float m = Mathf::Clamp01(match);
            // Blending logarithms treats doubling and halving alike: sx = 2 and sy = 0.5 at match
            // 0.5 give 1, where a plain average would give 1.25.
            float logScale = Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), m);
            return std::exp2(logScale);
        }
    }
    return 1.f;
}

Vec2 CanvasScaling::CanvasSize(Vec2 screen) const {
    float f = ScaleFactor(screen);
    return {screen.x / f, screen.y / f};
}

int Screen::width() { return TheScreen().width; }
int Screen::height() { return TheScreen().height; }

void Screen::SetSize(int width, int height) {
    if (width > 0) TheScreen().width = width;
    if (height > 0) TheScreen().height = height;
}

const CanvasScaling& Screen::canvasScaling() { return TheScreen().scaling; }
void Screen::SetCanvasScaling(const CanvasScaling& scaling) { TheScreen().scaling = scaling; }

Vec2 Screen::ScreenToCanvas(Vec2 p) { return p / TheScreen().scaling.ScaleFactor(size()); }
Vec2 Screen::CanvasToScreen(Vec2 p) { return p * TheScreen().scaling.ScaleFactor(size()); }

void Screen::Reset() { TheScreen() = ScreenState{}; }

}  // namespace engine
