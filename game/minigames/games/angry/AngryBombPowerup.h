#pragma once
// On the launched Pofo with the bomb power-up: its first hit on the structure explodes,
// pushing every body of the level within the radius away, harder the closer it is.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}

namespace pofo {

class AngryBombPowerup : public engine::Component {
public:
    float explosionRadius = 5.f;
    float explosionForce = 30.f;
    bool hasExploded = false;

    // The push on a body at `offset` from the blast: force x (1 - d / r) away from it, none at
    // or past the radius, straight up for a body at the very centre.
    static engine::Vec2 Impulse(engine::Vec2 offset, float radius, float force);
    void Explode(const std::vector<engine::Rigidbody2D*>& bodies);

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace pofo
