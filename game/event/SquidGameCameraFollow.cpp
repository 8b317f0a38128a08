/*
 * Snap and LateUpdate aim at the same point from Goal and do nothing until both cam and target are
 * set. Snap jumps there, while LateUpdate closes part of the gap each frame.
 */
#include "game/event/SquidGameCameraFollow.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace pofo {

namespace {
engine::Vec3 Goal(const engine::Transform& target, engine::Vec3 offset) {
    const engine::Vec3 p = target.position();
    return {p.x + offset.x, offset.y, p.z + offset.z};
}
}  // namespace

void SquidGameCameraFollow::Snap() {
    if (!cam || !target) return;
    cam->fieldOfView = fov;
    cam->transform().SetLocalPosition(Goal(*target, offset));
    cam->transform().SetLocalEulerAngles({pitch, 0, 0});
}

void SquidGameCameraFollow::LateUpdate() {
    if (!cam || !target) return;
    const engine::Vec3 goal = Goal(*target, offset);
    // Taking the share from elapsed time keeps the catch-up speed the same at any frame rate:
    // sharpness 6 over 1/60 s closes about 9.5% of the gap.
    const float k = 1.f - std::exp(-sharpness * engine::Time::deltaTime());
    cam->transform().SetLocalPosition(engine::Mathf::Lerp(cam->transform().localPosition(), goal, k));
    cam->transform().SetLocalEulerAngles({pitch, 0, 0});
    cam->fieldOfView = fov;
}

}  // namespace pofo
