/*
 * Checks the pet's position in every FixedUpdate and LateUpdate and corrects it in two grades.
 * Slightly outside, it is clamped and loses only its outward speed; beyond the margin, or not
 * finite, it returns to the spawn point at rest. Start must run first, as it finds the body and
 * the spawn point.
 */
#include "game/pet/PofoRoomBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"

namespace pofo {

engine::Vec2 PofoRoomBounds::Clamp(engine::Vec2 c) const {
    engine::Vec2 lo = roomMin + halfExtent, hi = roomMax - halfExtent;
    // In a room smaller than Pofo hi falls below lo, which std::clamp does not allow; the max then
    // pins the centre to lo.
    return {std::clamp(c.x, lo.x, std::max(lo.x, hi.x)), std::clamp(c.y, lo.y, std::max(lo.y, hi.y))};
}

void PofoRoomBounds::Start() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody2D>();
    spawn_ = Clamp(transform().position().xy());
}

void PofoRoomBounds::FixedUpdate() { Keep(); }
void PofoRoomBounds::LateUpdate() { Keep(); }

void PofoRoomBounds::Keep() {
    engine::Vec2 p = rb ? rb->position() : transform().position().xy();
    bool finite = std::isfinite(p.x) && std::isfinite(p.y);
    // NaN fails every comparison, hence the separate finite test. With the default room x = 8 is
    // past 5.4 + 2 and resets, while x = 6 is clamped to 5.4 - 2.5 = 2.9.
    bool lost = !finite || p.x < roomMin.x - lostMargin || p.x > roomMax.x + lostMargin ||
                p.y < roomMin.y - lostMargin || p.y > roomMax.y + lostMargin;
    if (lost) {
        engine::Log::Warning("Pofo left the room; it starts again where it stood");
        ++resets_;
        if (rb) {
            rb->SetPosition(spawn_);
            rb->SetVelocity({0, 0});
        } else {
            transform().SetPosition({spawn_.x, spawn_.y, transform().position().z});
        }
        return;
    }
    engine::Vec2 inside = Clamp(p);
    if (inside == p) return;
    if (!rb) return transform().SetPosition({inside.x, inside.y, transform().position().z});
    // Back inside, and no longer moving out through the side it crossed.
    engine::Vec2 v = rb->velocity();
    if ((inside.x > p.x && v.x < 0) || (inside.x < p.x && v.x > 0)) v.x = 0;
    if ((inside.y > p.y && v.y < 0) || (inside.y < p.y && v.y > 0)) v.y = 0;
    rb->SetPosition(inside);
    rb->SetVelocity(v);
}

}  // namespace pofo
