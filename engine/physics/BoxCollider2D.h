#pragma once
// An axis-aligned box in its transform's space (rotated and scaled with it).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s);
    detail::ShapeDesc Shape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
