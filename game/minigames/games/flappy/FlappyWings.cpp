/*
 * Swings the two wings in mirrored sine arcs, faster and wider for the first 0.3 seconds after a
 * flap.
 */
#include "game/minigames/games/flappy/FlappyWings.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/games/flappy/FlappyController.h"

namespace pofo {

void FlappyWings::Update() {
    if (!bird || !left || !right) return;
    const bool beat = bird->sinceFlap() < 0.3f;
    // Adding up the phase keeps it continuous when the rate switches between 28 and 7.
    phase_ += engine::Time::deltaTime() * (beat ? 28.f : 7.f);
    const float angle = std::sin(phase_) * (beat ? 40.f : 14.f);
    left->SetLocalEulerAngles({0, 0, -angle});
    right->SetLocalEulerAngles({0, 0, angle});
}

}  // namespace pofo
