#pragma once
// A convex polygon of 3 to 8 points, in either winding. Concave outlines belong in an
// EdgeCollider2D (for static ground) or in several polygons.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Logs and keeps the old points when the outline is not 3..8 points.
    bool SetPoints(std::vector<Vec2> points);
    detail::ShapeDesc Shape() const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
