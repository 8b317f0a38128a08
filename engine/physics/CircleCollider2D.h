#pragma once
// A circle; a non-uniform scale uses the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float r);
    detail::ShapeDesc Shape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
