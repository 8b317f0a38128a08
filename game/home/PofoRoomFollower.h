#pragma once
// Pofo goes where the player goes: moving to a room brings Pofo in through the side it
// enters from, and it walks towards the middle while the camera slides. The room's walls and
// Pofo's bounds move with it, so the physics keep it inside the room on screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class PofoRoomBounds;

class PofoRoomFollower : public engine::Component {
public:
    engine::Rigidbody2D* body = nullptr;
    PofoRoomBounds* bounds = nullptr;
    engine::GameObject* walls = nullptr;  // the room's edge collider, built around x = 0
    float entryOffset = 2.6f;             // how far from the middle Pofo enters
    float walkSeconds = 0.8f;

    // Room centred at x: Pofo appears at once, in the middle (start) or at a side.
    void InstantPosition(float roomX, bool leftSide, bool middle = false);
    // Into the room centred at x from one side, then a walk to the middle.
    void PetFollowToRoom(float roomX, bool leftSide);
    float roomX() const { return roomX_; }

    void Awake() override;
    // The bounds send a lost Pofo back to where it first stood, which may be another room:
    // it is brought back into the room on screen.
    void LateUpdate() override;

private:
    void MoveRoom(float roomX);
    float roomX_ = 0.f;
    int seenResets_ = 0;
    engine::Vec2 baseMin_, baseMax_;
};

}  // namespace pofo
