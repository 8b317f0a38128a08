#pragma once
// What a contact hook receives. Seen from the receiving side: `otherCollider` is the
// receiver's own collider, `collider` the one it touched.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;               // world units
    Vec2 normal;              // unit, pointing from the other collider towards the receiver
    float separation = 0;     // negative when overlapping, world units
    float normalImpulse = 0;  // kg·unit/s, from the last solve
    float tangentImpulse = 0;
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other side
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other side's body, null when static
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, null when static
    GameObject* gameObject = nullptr;       // the other side's object
    // Velocity of the other side minus the receiver's, at the first contact point. For an
    // enter it is taken before the solver ran, so it tells how hard the hit was.
    Vec2 relativeVelocity;
    std::array<ContactPoint2D, 2> contacts{};
    int contactCount = 0;  // 0 for an exit
};

}  // namespace engine
