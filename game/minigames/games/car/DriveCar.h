#pragma once
// The vehicle of the drive games: the right half of the screen (or the right arrow) turns the
// wheels forward and leans the body forward, the left half reverses and leans back. Nitro
// quadruples the wheel torque and pushes for five seconds; the magnet pulls coins in.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class DriveCar : public engine::Component {
public:
    static inline DriveCar* instance = nullptr;
    static constexpr float kNitroSeconds = 5.f;
    static constexpr float kNitroPush = 16.f;
    static constexpr float kMagnetSpeed = 6.f;
    static constexpr float kNitroTopSpeed = 1.6f;

    engine::Rigidbody2D* frontTire = nullptr;
    engine::Rigidbody2D* backTire = nullptr;
    engine::Rigidbody2D* carRb = nullptr;
    engine::Vec2 frontAnchor, backAnchor;  // the wheels' places on the body
    float speed = 150.f;
    float rotSpeed = 300.f;
    float ogSpeed = 150.f, ogRotSpeed = 300.f;
    float maxSpeed = 13.f;  // rim speed, units/s; the motor adds nothing beyond it
    float wheelRadius = 0.7f;
    bool canMove = false;
    float moveInput = 0.f;
    bool hasMagnet = false;
    engine::ParticleSystem* nitroParticles = nullptr;
    engine::GameObject* nitroFlame = nullptr;

    // keyboard axis + (-1 for a finger on the left half, +1 on the right half), within [-1, 1].
    static float ProcessInput(float keyboard, bool held, float touchX, float screenWidth);
    void StartMoving() { canMove = true; }
    void StopMoving();
    // Back on its wheels, three units up, still, and driving again.
    void RestorePosition();
    void ActivateMagnet() { hasMagnet = true; }
    void StartNitro();
    bool nitroActive() const { return nitroActive_; }
    void AttractItems();
    // Body angle in degrees, counter-clockwise (nose up) positive, in (-180, 180].
    float Tilt() const;
    // The roof touched the ground.
    void Flipped();
    // Turns the vehicle over in place, a little up, to land on its roof (console and tests).
    void FlipOver();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine NitroTimer();
    engine::RoutineId nitro_;
    bool nitroActive_ = false;
    bool tracking_ = false;
};

}  // namespace pofo
