/*
 * Each frame keys and tilt are joined into one axis, turned into a wanted sideways speed, and
 * blended into the body's velocity. StartMoving and StopMoving switch this on and off through
 * canMove.
 */
#include "game/minigames/framework/blocks/PlayerMoveHorizontal.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

void PlayerMoveHorizontal::Awake() {
    instance = this;
    ArcadePlayer::Awake();
}

void PlayerMoveHorizontal::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The pose held on enabling becomes the neutral one.
void PlayerMoveHorizontal::OnEnable() { initialTilt = engine::Input::acceleration(); }

void PlayerMoveHorizontal::Update() {
    if (!canMove || !rb) return;
    const float keys = MinigameMenu::GameInputAllowed() ? engine::Input::GetAxis("Horizontal") : 0.f;
    // A lean of 0.2 from neutral gives 0.3. Only the keys wait for GameInputAllowed.
    const float tilt = (engine::Input::acceleration().x - initialTilt.x) * 1.5f;
    horizontalAxis = std::clamp(keys + tilt, -1.f, 1.f);
    movement = movementSpeed * horizontalAxis;
    const engine::Vec2 v = rb->velocity();
    // At 60 frames a second k is about 0.33; from 0.05 s upwards it stays at 1, so a slow frame
    // can't overshoot.
    const float k = std::clamp(engine::Time::deltaTime() * 20.f, 0.f, 1.f);
    rb->SetVelocity({v.x + (movement - v.x) * k, v.y});
}

void PlayerMoveHorizontal::StartMoving() {
    canMove = true;
    if (rb) rb->SetKinematic(false);
}

void PlayerMoveHorizontal::StopMoving() {
    canMove = false;
    if (rb) {
        rb->SetKinematic(true);
        rb->SetVelocity({0, 0});
    }
}

void PlayerMoveHorizontal::Bigger() {
    transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y + 0.5f, p.z - 0.2f});
}

}  // namespace pofo
