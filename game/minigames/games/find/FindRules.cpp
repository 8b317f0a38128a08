/*
 * Turns an area's size into the range for the picture's corner, and a hue into an opaque colour,
 * keeping no state.
 */
#include "game/minigames/games/find/FindRules.h"

#include <algorithm>
#include <cmath>

namespace pofo {

// For 1080 by 1500 this gives x 50..930 and y 50..1350; a width of 150 gives x 50..50.
FindArea FindRules::HidingArea(float width, float topY) {
    FindArea a;
    a.minX = kNearMargin;
    a.maxX = std::max(a.minX, width - kFarMargin);
    a.minY = kNearMargin;
    a.maxY = std::max(a.minY, topY - kFarMargin);
    return a;
}

engine::Color FindRules::HSVtoRGB(float hueDegrees, float saturation, float value) {
    // fmod keeps the sign, so -30 stays -30 and becomes 330 below.
    float h = std::fmod(hueDegrees, 360.f);
    if (h < 0) h += 360.f;
    const float c = value * saturation;
    const float x = c * (1.f - std::fabs(std::fmod(h / 60.f, 2.f) - 1.f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    // Hue 90 is sector 1 with x = c / 2.
    switch (int(h / 60.f)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    return {r + m, g + m, b + m, 1.f};
}

}  // namespace pofo
