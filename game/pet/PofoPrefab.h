#pragma once
// Pofo as a world object: the five shapes' stacked layers (body, eyes, resting, open and
// talking mouths), each switching its picture by state, the skibidi seat, the components of
// its looks, mouth and eyes. The physics body and the drag go on the root (AddPofoBody).
//
//   Pofo                      PlayerStateAppereance, PlayerEating, PlayerSkibidiMode
//                             (AddPofoBody: Rigidbody2D, DragOnLand, PofoRoomBounds)
//     Hitbox                  (AddPofoBody: CircleCollider2D, DragRagdoll)
//     Look                    PofoIdle (breathing about the feet, blinking); origin at the feet
//       LookPoint             LookToTouch
//       Skibidi               the skibidi seat (skibidi mode only)
//       Shapes                ObjectFigureChanger
//         <Shape>/Body, <Shape>/Eyes, <Shape>/Mouth/{Closed, Open, Talking/{Happy, Neutral}}
#include <vector>

#include "engine/core/Math.h"
#include "game/pet/PofoState.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace pofo {

struct PofoRig {
    engine::GameObject* root = nullptr;
    engine::GameObject* look = nullptr;
    engine::GameObject* skibidi = nullptr;
    std::vector<engine::Material*> materials;  // every layer, for the body inputs
};

inline constexpr float kPofoSize = 6.6f;  // world units of the drawings' design box
// The drawings' feet sit 50 of 512 design units above the bottom of the box.
inline constexpr float kPofoFeetBelowCentre = kPofoSize * (0.5f - 50.f / 512.f);

// Builds Pofo centred at `position`, with `defaultShape` for out-of-range stored shapes.
PofoRig BuildPofo(engine::Vec3 position, PofoShape defaultShape = PofoShape::Circle);
// Makes Pofo a physical body in a room (roomMin..roomMax, world units): dynamic, upright,
// grabbed and thrown by a finger, with air and ground drag, kept inside the room.
void AddPofoBody(PofoRig& rig, engine::Vec2 roomMin, engine::Vec2 roomMax);
// The expired pet, as the expired mode copies it under `parent`.
engine::GameObject& BuildExpiredPofo(engine::Transform& parent);

}  // namespace pofo
