/*
 * Reports a flip to the current DriveCar when a collider tagged Ground enters this trigger;
 * without a car it does nothing.
 */
#include "game/minigames/games/car/CarUpsideDownDetector.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/games/car/DriveCar.h"

namespace pofo {

void CarUpsideDownDetector::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Ground") && DriveCar::instance) DriveCar::instance->Flipped();
}

}  // namespace pofo
