#pragma once
// Small geometry of the duel courts: steady moves that stop on their target, rectangles, and
// the conversions between screen pixels (y up) and the court's world.
#include "engine/core/Math.h"

namespace pofo {

struct CourtRect {
    engine::Vec2 min, max;
    engine::Vec2 Clamp(engine::Vec2 p) const;
    bool Contains(engine::Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // A uniform random point inside.
    engine::Vec2 RandomPoint() const;
};

class CourtMath {
public:
    // At most `maxStep` towards `to`; never past it. A non-positive step stays.
    static engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep);
    // The main camera's world point under a screen pixel, and back.
    static engine::Vec2 ScreenToWorld(engine::Vec2 screen);
    static engine::Vec2 WorldToScreen(engine::Vec2 world);
};

}  // namespace pofo
