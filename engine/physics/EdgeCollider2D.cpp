/*
 * Checks and stores a line strip, then hands it to the physics world as a chain shape. SetPoints
 * replaces the geometry only when the whole list passes, and ShapeChanged() then reports the
 * change.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool EdgeCollider2D::SetPoints(std::vector<Vec2> points, bool loop) {
    bool ok = points.size() >= (loop ? 3u : 2u);
    // Compares neighbours only: (0,0), (1,0), (1,0) fails at i = 2.
    for (std::size_t i = 1; ok && i < points.size(); ++i) ok = !(points[i] == points[i - 1]);
    if (!ok) {
        Log::Error("EdgeCollider2D on '" + gameObject().name() + "' needs " + (loop ? "3" : "2") +
                   "+ points with no repeated neighbours, got " + std::to_string(points.size()));
        return false;
    }
    points_ = std::move(points);
    loop_ = loop;
    ShapeChanged();
    return true;
}

detail::ShapeDesc EdgeCollider2D::Shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Chain;
    d.loop = loop_;
    // The offset is added to the copy, so points() still returns what the caller set.
    for (Vec2 p : points_) d.points.push_back(p + offset());
    return d;
}

}  // namespace engine
