/*
 * Describes a box as four corners around the offset; size 2 by 1 gives x from -1 to 1 and y from
 * -0.5 to 0.5.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::SetSize(Vec2 s) {
    // A negative size on one axis would reverse the order of the corners.
    size_ = {std::fabs(s.x), std::fabs(s.y)};
    ShapeChanged();
}

detail::ShapeDesc BoxCollider2D::Shape() const {
    Vec2 h = size_ * 0.5f, o = offset();
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Polygon;
    d.points = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
    return d;
}

}  // namespace engine
