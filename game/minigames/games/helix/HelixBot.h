#pragma once
// Plays Helix Pofo: it drags the tower so that the middle of the nearest gap of the ring
// below turns under the ball, through the input queue.
//   bot helix [POINTS=0 (endless)]   stops turning after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class HelixBot : public MinigameBot {
public:
    int points = 0;
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
    // The turn (degrees, shortest way) that brings the best hole of the ring below under the ball.
    static float TurnToHole();
};

}  // namespace pofo
