/*
 * Checks the point count, stores the outline and describes it to the physics world as a polygon
 * shifted by the collider's offset.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    // Box2D polygons hold at most 8 vertices by default.
    if (points.size() < 3 || points.size() > 8) {
        Log::Error("PolygonCollider2D on '" + gameObject().name() + "' needs 3 to 8 points, got " +
                   std::to_string(points.size()));
        return false;
    }
    points_ = std::move(points);
    ShapeChanged();
    return true;
}

detail::ShapeDesc PolygonCollider2D::Shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Polygon;
    for (Vec2 p : points_) d.points.push_back(p + offset());
    return d;
}

}  // namespace engine
