#pragma once
// A sensor on the vehicle's roof (Pofo's head): touching the ground ends the game.
#include "engine/core/Component.h"

namespace pofo {

class CarUpsideDownDetector : public engine::Component {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace pofo
