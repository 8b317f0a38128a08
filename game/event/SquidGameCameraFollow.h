#pragma once
// Keeps the event camera behind its target along depth (the walk, the bridge), at a fixed
// height and pitch. The death sequence switches it off and drives the camera itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace pofo {

class SquidGameCameraFollow : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::Transform* target = nullptr;
    engine::Vec3 offset{0, 2.4f, -5.f};  // x and z follow the target, y stays fixed
    float pitch = 12.f;
    float fov = 60.f;
    float sharpness = 6.f;  // how fast it catches up, per second

    // Puts the camera in place at once.
    void Snap();
    void LateUpdate() override;
};

}  // namespace pofo
