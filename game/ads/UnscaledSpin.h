#pragma once
// Turns its object steadily on the unscaled clock: waiting marks keep moving while the game
// clock is stopped (the ad loading panel freezes the game).
#include "engine/core/Component.h"

namespace pofo {

class UnscaledSpin : public engine::Component {
public:
    float degreesPerSecond = -240.f;  // negative turns clockwise

    void Update() override;
};

}  // namespace pofo
