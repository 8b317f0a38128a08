#pragma once
// Pofo rolled up as a ball, running by itself between a floor and a ceiling: a tap (kept for
// a moment by the tap buffer) flips gravity when the ball stands on something, so a tap just
// before landing still flips it on landing.
#include "engine/core/Math.h"
#include "game/minigames/games/tapkit/TapRunner.h"

namespace pofo {

class InputBuffer;

class BallController : public TapRunner {
public:
    static inline BallController* instance = nullptr;
    static constexpr float kGroundRay = 0.41f;

    float rotSpeed = 10.f;   // turns of the picture, degrees per second per unit of speed
    float gravity = -20.f;
    float gravityScale = 1.f;  // +1 pulls down, -1 pulls up
    float horizontalSpeed = 5.f;
    InputBuffer* inputBuffer = nullptr;  // disabled: this controller feeds it
    bool hasSlowMo = false;
    bool isGrounded = false;
    engine::GameObject* hint = nullptr;  // hidden at the first flip
    engine::Vec3 startPosition{0.f, -1.8f, 0.f};

    void SlowMo() { hasSlowMo = true; }
    void Mini();
    // After a paid revive: back on the floor at the start height, gravity down.
    void Revive();
    // The ground test: a ray of kGroundRay from the centre along gravity, past the ball's own
    // collider and through the triggers.
    bool GroundTest() const;
    float Speed() const { return horizontalSpeed * (hasSlowMo ? 0.7f : 1.f); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace pofo
