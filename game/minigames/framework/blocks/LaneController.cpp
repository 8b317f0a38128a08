/*
 * Drives a runner forward with its body's velocity while lane changes ease the transform along one
 * other axis. A swipe sets target_ and clears FinishedTransition; Update then closes the gap and
 * makes the target the current lane on arrival. Horizontal() picks the axis, z across the depth or
 * y for up and down, and subclasses supply their own swipe. Collisions are sorted into harmless
 * touches, shielded hits and losses.
 */
#include "game/minigames/framework/blocks/LaneController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/blocks/ItemPool.h"
#include "game/minigames/framework/blocks/SwipeInput.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void LaneController::Awake() {
    ArcadePlayer::Awake();
    target_ = currentLane;
}

float LaneController::LaneCoordinate(int lane) const {
    // The lane must be a valid index; MoveCharacter and Update check the range before it gets
    // here.
    const engine::Vec3 p = lanes[size_t(lane)]->position();
    return Horizontal() ? p.z : p.y;
}

float LaneController::Coordinate() const { return Horizontal() ? transform().position().z : transform().position().y; }

void LaneController::SetCoordinate(float value) {
    engine::Vec3 p = transform().position();
    (Horizontal() ? p.z : p.y) = value;
    transform().SetPosition(p);
}

int LaneController::SwipeStep() {
    if (!SwipeYInput::Instance) return 0;
    const SwipeDirectionY d = SwipeYInput::Instance->GetSwipeDirectionY();
    return d == SwipeDirectionY::Up ? 1 : d == SwipeDirectionY::Down ? -1 : 0;
}

void LaneController::MoveCharacter(bool up) {
    // One change at a time: swipes during a move are dropped, not queued, and those past the outer
    // lanes do nothing.
    if (!FinishedTransition || lanes.empty()) return;
    const int next = currentLane + (up ? 1 : -1);
    if (next < 0 || next >= int(lanes.size())) return;
    target_ = next;
    FinishedTransition = false;
}

void LaneController::Update() {
    if (!canMove || dead_) {
        // Written every frame, so pushes from physics cannot carry a stopped or dead player along.
        if (rb) rb->SetVelocity({0, 0});
        return;
    }
    if (rb) {
        // Forward on its own; the lane change is done on the transform.
        const float speed = horizontalSpeed * (hasSlowMo ? 0.7f : 1.f);
        // Across the depth, y is left to physics, so falling still works; otherwise it is zeroed
        // because lanes set the height. Slow motion turns 5 into 3.5.
        rb->SetVelocity({speed, Horizontal() ? rb->velocity().y : 0.f});
    }
    if (FinishedTransition && MinigameMenu::GameInputAllowed()) {
        const int step = SwipeStep();
        if (step != 0) MoveCharacter(step > 0);
    }
    if (!FinishedTransition && target_ >= 0 && target_ < int(lanes.size())) {
        const float goal = LaneCoordinate(target_);
        const float now = Coordinate();
        const float k = std::clamp(lerpSpeed * engine::Time::deltaTime(), 0.f, 1.f);
        float next = now + (goal - now) * k;
        // Easing covers only a share of the gap each frame, so it would creep without quite
        // arriving and keep new swipes locked out. Within 0.02 it snaps: from 0 to a lane at 2, a
        // k of 0.2 gives 0.4 first, then 0.72.
        if (std::abs(goal - next) <= 0.02f) {
            next = goal;
            currentLane = target_;
            FinishedTransition = true;
        }
        SetCoordinate(next);
    }
}

void LaneController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (dead_ || !canMove) return;
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    // Landing on or brushing something that is not an enemy is no hit.
    if (!other->CompareTag("Enemy") && collision.contactCount > 0) {
        const engine::Vec2 point = collision.contacts[0].point;
        // How far the first contact lies past the player's position, in height for the depth
        // runner and in x for the other. At x = 4, a contact at 4.05 is ignored and one at 4.5 is
        // a hit.
        const float ahead = Horizontal() ? point.y - transform().position().y : point.x - transform().position().x;
        if (ahead <= 0.1f) return;
    }
    if (hasShield) {
        DeactivateShield();
        // Clears the obstacle out of the way if it came from a pool; one without a pool stays.
        if (auto* item = other->GetComponent<PoolableObject>()) item->Despawn();
        return;
    }
    // Sets dead_ first, so further contacts are ignored and the game ends once.
    Die();
    MinigameMenu::GameOver();
}

void LaneControllerHorizontal::Awake() {
    // Must come before the base Awake, which copies currentLane into target_.
    if (currentLane == 0 && lanes.size() >= 3) currentLane = 1;  // starts in the middle
    LaneController::Awake();
}

void LaneControllerHorizontal::StartMoving() {
    LaneController::StartMoving();
    if (concurrentSound) concurrentSound->Play();
}

void LaneControllerHorizontal::StopMoving() {
    LaneController::StopMoving();
    // Explode reaches this through the virtual call, so the running sound also ends at a loss.
    if (concurrentSound) concurrentSound->Stop();
}

int LaneControllerHorizontal::SwipeStep() {
    if (!SwipeXInput::Instance) return 0;
    const SwipeDirectionX d = SwipeXInput::Instance->GetSwipeDirectionX();
    return d == SwipeDirectionX::Right ? 1 : d == SwipeDirectionX::Left ? -1 : 0;
}

}  // namespace pofo
