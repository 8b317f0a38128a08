#pragma once
// A line strip (edge/chain): ground, terrain, walls. Two-sided and hollow; `loop` closes it.
// Chains collide with circles and polygons, never with other chains.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<Vec2>& points() const { return points_; }
    // Needs at least 2 points (3 for a loop) with no two neighbours equal; logs and keeps
    // the old points otherwise.
    bool SetPoints(std::vector<Vec2> points, bool loop = false);
    bool loop() const { return loop_; }
    detail::ShapeDesc Shape() const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    bool loop_ = false;
};

}  // namespace engine
