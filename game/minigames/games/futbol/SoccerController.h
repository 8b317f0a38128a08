#pragma once
// A football player: runs with its input, jumps off the ground, and kicks the ball it
// touches while a kick is buffered.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace pofo {

class SoccerInput;

class SoccerController : public engine::Component {
public:
    float kickForce = 5.f;
    float kickUpwardForce = 0.25f;
    float speed = 5.f;
    float jumpForce = 5.f;
    float distToFloor = 0.5f;
    unsigned groundMask = 1u << 8;
    SoccerInput* input = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Vec3 startPosition{};
    bool speedBoosted = false, jumpBoosted = false;
    bool canMove = true;

    bool IsGrounded() const;
    void Kick(engine::Rigidbody2D& ball);
    // Back to the start and free to move, now or after `delay` seconds.
    void ResetPosition(float delay = 0.f);
    // Frozen where it is; a pending reset is cancelled.
    void StopMovement();
    void BoostSpeed() { speedBoosted = true; }
    void BoostJump() { jumpBoosted = true; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Touch(c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Touch(c); }

private:
    void Touch(const engine::Collision2D& c);
};

}  // namespace pofo
