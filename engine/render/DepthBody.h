#pragma once
// A point body for depth-staged scenes under a perspective camera, where the 2-D physics
// world (x, y only) cannot follow a fall along depth: velocity in three axes, gravity along
// -y, integrated on the fixed step. Kinematic holds it where code puts it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DepthBody : public Component {
public:
    Vec3 velocity;
    Vec3 gravity{0, -9.81f, 0};
    bool useGravity = true;
    bool kinematic = false;
    float drag = 0.f;  // fraction of the velocity lost per second

    // Holds the body still where it is (kinematic, no velocity).
    void Hold() { kinematic = true; velocity = {}; }
    // Lets it go with `v`: it falls from here on.
    void Release(Vec3 v = {}) { kinematic = false; velocity = v; }

    // One step of `dt` seconds; FixedUpdate calls it with the fixed step.
    void Step(float dt);
    void FixedUpdate() override;
};

}  // namespace engine
