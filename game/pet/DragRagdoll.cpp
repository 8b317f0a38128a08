/*
 * Lets the player drag a physics body with the primary finger and throw it on release. Update
 * starts a drag through Begin when a touch lands on this object's collider, then moves the body
 * and records the finger's recent path each frame. While dragged the body is kinematic; Release
 * makes it dynamic again and gives it the velocity worked out from that path.
 */
#include "game/pet/DragRagdoll.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/EventSystem.h"
#include "game/pet/PetCamera.h"
#include "game/pet/PofoRoomBounds.h"

namespace pofo {
namespace {
constexpr double kTrailSeconds = 0.05;  // a flick is the last few frames of the drag

// The primary finger's phase this frame, if it is on the screen.
const engine::Touch* PrimaryTouch() {
    const auto& touches = engine::Input::touches();
    return touches.empty() ? nullptr : &touches.front();
}
}  // namespace

void DragRagdoll::Start() {
    if (!rb && gameObject().parentObject()) rb = gameObject().parentObject()->GetComponent<engine::Rigidbody2D>();
    if (rb) bounds_ = rb->gameObject().GetComponent<PofoRoomBounds>();
}

void DragRagdoll::Update() {
    const engine::Touch* touch = PrimaryTouch();
    bool down = touch && touch->phase != engine::TouchPhase::Ended && touch->phase != engine::TouchPhase::Canceled;
    std::optional<engine::Vec3> finger;
    if (touch) finger = CanvasToWorld(touch->canvasPosition, 0.f, cam);
    // A touch on the interface (a button over the room) is the interface's.
    if (touch && touch->phase == engine::TouchPhase::Began && finger && !engine::ui::EventSystem::Raycast(touch->position).object)
        Begin(finger->xy());
    if (!startedDragging || !rb) return;
    // A cancelled or vanished touch ends the drag in the same way as a lifted finger.
    if (!down || !finger) return Release();
    engine::Vec2 target = finger->xy() + grip_;
    if (bounds_) target = bounds_->Clamp(target);
    rb->MovePosition(target);
    double now = engine::Time::unscaledTime();
    // Old samples are dropped, but two are kept so that a velocity can be formed. With samples at
    // 0.00, 0.02, 0.04 and 0.06 s, the first is 0.06 s old and goes, while the second is 0.04 s
    // old and stays.
    trail_.push_back({now, finger->xy()});
    while (trail_.size() > 2 && now - trail_.front().time > kTrailSeconds) trail_.pop_front();
}

void DragRagdoll::Begin(engine::Vec2 finger) {
    if (!rb) return;
    // What lies under the finger must be this very part, not just something of that name.
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint(finger, {.includeTriggers = false});
    if (!hit || &hit->gameObject() != &gameObject()) return;
    startedDragging = true;
    // Keeps the body from jumping to the finger: grabbed at (2.5, 1) with the body at (2, 1), the
    // grip is (-0.5, 0), so a finger at (4, 1) puts the body at (3.5, 1).
    grip_ = rb->position() - finger;
    rb->SetKinematic(true);
    rb->SetVelocity({0, 0});
    trail_.clear();
    trail_.push_back({engine::Time::unscaledTime(), finger});
}

engine::Vec2 DragRagdoll::fingerVelocity() const {
    if (trail_.size() < 2) return {0, 0};
    double dt = trail_.back().time - trail_.front().time;
    // Begin and the rest of the same Update each add a sample, so a short tap can leave two with
    // equal times; this avoids a division by zero.
    if (dt <= 0) return {0, 0};
    return (trail_.back().point - trail_.front().point) / float(dt);
}

void DragRagdoll::Release() {
    startedDragging = false;
    // Must be read before the trail is cleared below.
    engine::Vec2 throwVelocity = fingerVelocity();
    float speed = throwVelocity.Length();
    // Scaling the whole vector keeps its direction: at speed 20 with a limit of 10 it is halved.
    if (speed > maxThrowSpeed) throwVelocity = throwVelocity * (maxThrowSpeed / speed);
    trail_.clear();
    if (!rb) return;
    rb->SetKinematic(false);
    rb->SetVelocity(throwVelocity);
}

void DragRagdoll::OnDisable() {
    // Without this, a part disabled in mid-drag would leave its body kinematic.
    if (startedDragging) Release();
}

}  // namespace pofo
