/*
 * Flies the bird by writing its body's velocity. Update handles taps, sideways speed and the tilt,
 * while FixedUpdate adds gravity at the physics step. Both do nothing until movement is allowed,
 * and hasGivenFirstTap keeps the bird hanging until a tap comes.
 */
#include "game/minigames/games/flappy/FlappyController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/games/tapkit/TapInput.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void FlappyController::Awake() {
    TapRunner::Awake();
    instance = this;
}

void FlappyController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FlappyController::StartMoving() {
    TapRunner::StartMoving();
    if (!hasGivenFirstTap && tapToStartText) tapToStartText->SetActive(true);
}

void FlappyController::Mini() { transform().SetLocalScale({0.65f, 0.65f, 1.f}); }

// Keeps x, so the bird resumes where it fell. The flag is cleared before StartMoving, which shows
// the hint only while it is false.
void FlappyController::Revive() {
    hasGivenFirstTap = false;
    engine::Vec3 p = startPosition;
    p.x = transform().position().x;
    transform().SetPosition(p);
    transform().SetLocalEulerAngles({0, 0, 0});
    if (rb) {
        rb->SetPosition({p.x, p.y});
        rb->SetVelocity({0, 0});
    }
    StartMoving();
}

void FlappyController::Hold() {
    if (rb) rb->SetVelocity({0, 0});
}

void FlappyController::Update() {
    sinceFlap_ += engine::Time::deltaTime();
    if (!canMove || dead_) return;
    // Read once and used twice: the tap that starts the flight is also the first flap.
    const bool tapped = TapInput::Tapped();
    if (!hasGivenFirstTap) {
        Hold();
        if (!tapped) return;
        hasGivenFirstTap = true;
        engine::Log::Info("First tap");
        if (tapToStartText) tapToStartText->SetActive(false);
    }
    if (CheckBounds()) return;
    engine::Vec2 v = rb ? rb->velocity() : engine::Vec2{};
    v.x = horizontalSpeed;
    if (tapped) {
        v.y = jumpForce;
        sinceFlap_ = 0.f;
        if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_wing");
    }
    if (rb) rb->SetVelocity(v);
    // Nose towards the heading, eased.
    const float heading = std::atan2(v.y, v.x) * 57.29578f;
    const float now = transform().localEulerAngles().z;
    // At 60 frames a second k is 0.25, a quarter of the way per frame; the clamp stops a long
    // frame from overshooting.
    const float k = std::clamp(engine::Time::deltaTime() * 15.f, 0.f, 1.f);
    transform().SetLocalEulerAngles({0, 0, now + (heading - now) * k});
}

void FlappyController::FixedUpdate() {
    if (!canMove || dead_ || !hasGivenFirstTap || !rb) return;
    engine::Vec2 v = rb->velocity();
    // With gravity -20 and a step of 0.02 s, each step takes 0.4 off the upward speed.
    v.y += gravity * engine::Time::fixedDeltaTime();
    rb->SetVelocity(v);
}

}  // namespace pofo
