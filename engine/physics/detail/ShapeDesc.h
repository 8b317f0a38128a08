#pragma once
// Geometry a collider hands to the world, in the collider's own transform space (offset
// applied, scale not). Plain data, so collider headers need no solver types.
#include <vector>

#include "engine/core/Math.h"

namespace engine::detail {

struct ShapeDesc {
    enum class Kind { Circle, Polygon, Chain };
    Kind kind = Kind::Polygon;
    Vec2 center;              // circle
    float radius = 0;         // circle
    std::vector<Vec2> points; // polygon (convex, 3..8) or chain (2+)
    bool loop = false;        // chain closes back to its first point
};

}  // namespace engine::detail
