#include "engine/render/DepthBody.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void DepthBody::Step(float dt) {
    if (kinematic || dt <= 0) return;
    if (useGravity) velocity += gravity * dt;
    if (drag > 0) velocity = velocity * Mathf::Clamp01(1.f - drag * dt);
    // Semi-implicit Euler: the new velocity moves the body, which keeps falls stable.
    transform().SetPosition(transform().position() + velocity * dt);
}

void DepthBody::FixedUpdate() { Step(Time::fixedDeltaTime()); }

}  // namespace engine
