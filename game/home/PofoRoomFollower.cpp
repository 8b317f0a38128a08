/*
 * Moves the room's bounds, its walls and the pet's body to the same x, so that they stay together.
 * PetFollowToRoom builds on InstantPosition, which builds on MoveRoom. LateUpdate watches the
 * bounds' reset counter and repeats the placement, in the middle, when it changes.
 */
#include "game/home/PofoRoomFollower.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/pet/PofoRoomBounds.h"

namespace pofo {

void PofoRoomFollower::Awake() {
    if (bounds) {
        baseMin_ = bounds->roomMin;
        baseMax_ = bounds->roomMax;
    }
}

void PofoRoomFollower::LateUpdate() {
    if (!bounds || bounds->resets() == seenResets_) return;
    seenResets_ = bounds->resets();
    InstantPosition(roomX_, true, true);
}

void PofoRoomFollower::MoveRoom(float x) {
    roomX_ = x;
    // Offsets start from the limits stored in Awake, not the current ones, so repeated moves do
    // not add up.
    if (bounds) {
        bounds->roomMin = {baseMin_.x + x, baseMin_.y};
        bounds->roomMax = {baseMax_.x + x, baseMax_.y};
    }
    if (walls) {
        engine::Vec3 p = walls->transform().position();
        walls->transform().SetPosition({x, p.y, p.z});
    }
}

void PofoRoomFollower::InstantPosition(float x, bool leftSide, bool middle) {
    // A walk still running would overwrite the new position.
    engine::Tweens::Kill(&gameObject());
    MoveRoom(x);
    if (!body) return;
    // Entering a room at x = 10 from the left starts at 10 - 2.6 = 7.4.
    float px = middle ? x : x + (leftSide ? -entryOffset : entryOffset);
    body->SetPosition({px, body->position().y});
    body->SetVelocity({0, 0});
}

void PofoRoomFollower::PetFollowToRoom(float x, bool leftSide) {
    InstantPosition(x, leftSide);
    if (!body) return;
    engine::Rigidbody2D* rb = body;
    float from = rb->position().x;
    engine::Tweens::Float(&gameObject(), from, x, walkSeconds, [rb](float px) {
        // A finger that grabs Pofo on the way takes over.
        if (!rb->isKinematic()) rb->SetPosition({px, rb->position().y});
    }).SetEase(engine::Ease::InOutQuad);
}

}  // namespace pofo
