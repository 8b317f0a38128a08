#pragma once
// The scoring gap of an obstacle: the player passing through it scores one point and one
// step of the difficulty ramp, once. Its collider goes off once counted (a player that
// lingers, turns back or is revived inside it scores nothing more) and comes back when the
// obstacle is taken from its pool again.
#include "engine/core/Component.h"

namespace engine {
class Collider2D;
}

namespace pofo {

class PassGate : public engine::Component {
public:
    engine::Collider2D* gate = nullptr;  // the trigger; the one on this object when unset
    bool ramp = true;
    bool counted() const { return counted_; }

    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool counted_ = false;
};

}  // namespace pofo
