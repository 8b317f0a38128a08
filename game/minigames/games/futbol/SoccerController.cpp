/*
 * Turns buffered input into running, jumping and kicking. Update sets the horizontal speed and
 * starts jumps, FixedUpdate bounds the vertical speed, and Touch kicks when the player meets the
 * ball with a kick buffered. StopMovement and ResetPosition close and reopen canMove, which gates
 * all but that bound.
 */
#include "game/minigames/games/futbol/SoccerController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerInput.h"

namespace pofo {

void SoccerController::Awake() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    startPosition = transform().position();
}

bool SoccerController::IsGrounded() const {
    const engine::Vec3 p = transform().position();
    engine::QueryOptions2D options;
    options.layerMask = groundMask;
    // The ray starts inside the player, so its own collider has to be skipped or it could count as
    // ground.
    options.ignore = &gameObject();
    return bool(engine::Physics2D::Raycast({p.x, p.y}, {0, -1}, distToFloor, options));
}

void SoccerController::Update() {
    if (!input) return;
    // Buffering goes on while movement is locked, which is why ResetPosition clears the buffers
    // before unlocking.
    input->Buffer(engine::Time::deltaTime());
    if (!canMove || !rb) return;
    engine::Vec2 v = rb->velocity();
    v.x = input->GetHorizontal() * speed * (speedBoosted ? 1.5f : 1.f);
    rb->SetVelocity(v);
    if (input->jumpBuffered && IsGrounded()) {
        rb->AddForce({0, jumpForce * (jumpBoosted ? 1.5f : 1.f)}, engine::ForceMode2D::Impulse);
        // Consumed only when the jump happens, so one press gives one impulse and a press in the
        // air is not used up here.
        input->ConsumeJump();
    }
}

void SoccerController::FixedUpdate() {
    if (!rb) return;
    engine::Vec2 v = rb->velocity();
    // A boost raises only the upward limit: with jumpForce 10 the range becomes -10 to 15.
    const float top = jumpForce * (jumpBoosted ? 1.5f : 1.f);
    if (v.y < -jumpForce || v.y > top) {
        v.y = std::clamp(v.y, -jumpForce, top);
        rb->SetVelocity(v);
    }
}

void SoccerController::Touch(const engine::Collision2D& c) {
    if (!input || !input->kickBuffered || !canMove || !c.gameObject) return;
    SoccerBall* ball = c.gameObject->GetComponent<SoccerBall>();
    if (ball && ball->rb) Kick(*ball->rb);
}

void SoccerController::Kick(engine::Rigidbody2D& ball) {
    const engine::Vec3 b = ball.transform().position();
    const engine::Vec3 me = transform().position();
    engine::Vec2 dir{b.x >= me.x ? 1.f : -1.f, kickUpwardForce};
    // Normalising makes kickUpwardForce set the angle, not the strength. At 1 the kick leaves at
    // 45 degrees, adding about 0.71 of kickForce on each axis.
    const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    ball.SetVelocity(ball.velocity() + engine::Vec2{dir.x / len * kickForce, dir.y / len * kickForce});
    if (input) input->ConsumeKick();
}

void SoccerController::ResetPosition(float delay) {
    engine::Tweens::Kill(&gameObject());
    auto reset = [this] {
        if (rb) {
            rb->SetPosition({startPosition.x, startPosition.y});
            rb->SetVelocity({0, 0});
            rb->SetKinematic(false);
        }
        transform().SetPosition(startPosition);
        if (input) input->ClearBuffers();
        canMove = true;
    };
    if (delay <= 0.f) reset();
    else engine::Tweens::DelayedCall(&gameObject(), delay, reset);
}

void SoccerController::StopMovement() {
    // Drops a pending delayed reset, which would otherwise set canMove again.
    engine::Tweens::Kill(&gameObject());
    canMove = false;
    if (rb) rb->SetVelocity({0, rb->velocity().y});
}

}  // namespace pofo
