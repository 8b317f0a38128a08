#pragma once
// Pofo climbing in Pofo Climb: tilt or the arrow keys steer it, platforms bounce it up, and
// gravity pulls twice as hard while it falls. Falling out under the view ends the game.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class Platform;
class TimeToGameOverBar;

class DoodleJumpController : public engine::Component {
public:
    static inline DoodleJumpController* instance = nullptr;
    static constexpr float kRadius = 0.38f;

    float movementSpeed = 10.f;
    float gravity = -12.f;
    engine::Vec3 initialTilt{};
    engine::Vec3 lastPlatformPos{0, -3.f, 0};  // the last green platform touched
    bool canMove = false;
    engine::Rigidbody2D* rb = nullptr;
    engine::Camera* playerCamera = nullptr;
    float cameraTarget = 0.f;  // the camera climbs to this height and never back
    float viewCenterX = 0.f;
    engine::GameObject* pofoAppereance = nullptr;
    TimeToGameOverBar* timeBar = nullptr;  // a new platform adds a second to it

    float Feet() const;
    // Where the feet were before the last physics step (a landing is a fall from above a top).
    float FeetBeforeStep() const { return feetBeforeStep_; }
    float VerticalSpeed() const;
    void Bounce(Platform& platform);
    void StartMoving();
    void StopMoving();
    // After a paid revive: 3 above the last green platform, the clock back to 1.
    void Respawn();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    float feetBeforeStep_ = 0;
};

}  // namespace pofo
