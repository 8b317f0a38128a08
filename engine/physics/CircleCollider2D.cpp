/*
 * Describes a circle centred on the offset and reports each new radius as a shape change, dropping
 * a negative sign.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float r) {
    radius_ = std::fabs(r);
    ShapeChanged();
}

detail::ShapeDesc CircleCollider2D::Shape() const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeDesc::Kind::Circle;
    d.center = offset();
    d.radius = radius_;
    return d;
}

}  // namespace engine
