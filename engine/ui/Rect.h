#pragma once
// An axis-aligned rectangle in interface space: canvas units, origin at the bottom left of
// the canvas, y up (the renderer's y-down space is reached only when drawing).
#include <algorithm>

#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;  // (x, y) is the bottom-left corner

    static constexpr Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    // Edges included, so a point on a shared border hits both neighbours.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    Rect Intersect(const Rect& o) const {
        Vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        Vec2 hi{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        return hi.x > lo.x && hi.y > lo.y ? MinMax(lo, hi) : Rect{lo.x, lo.y, 0, 0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine::ui
