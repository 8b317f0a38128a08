#pragma once
// Keeps Pofo inside its room: a body pushed past a wall (by a drag, a tunnel through the
// floor) is put back inside, and one that got out of the room entirely, or whose position
// stopped being a number, starts again where it first stood.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace pofo {

class PofoRoomBounds : public engine::Component {
public:
    // The room's inside, world units, and how far Pofo's centre stays from its sides.
    engine::Vec2 roomMin{-5.4f, -6.3f}, roomMax{5.4f, 9.6f};
    engine::Vec2 halfExtent{2.5f, 2.6f};
    // Farther than this outside the room counts as fallen out.
    float lostMargin = 2.f;
    engine::Rigidbody2D* rb = nullptr;  // its own object's when unset

    // A point clamped to where Pofo's centre may be.
    engine::Vec2 Clamp(engine::Vec2 centre) const;
    int resets() const { return resets_; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Keep();
    engine::Vec2 spawn_;
    int resets_ = 0;
};

}  // namespace pofo
