#pragma once
// Plays Pofo Ball: when the next block stands on the side the ball rolls on and is close,
// it taps once and waits for the ball to land on the other side.
//   bot ball [POINTS=0 (endless)]   stops tapping after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class BallBot : public MinigameBot {
public:
    int points = 0;
    float reach = 4.5f;  // how far ahead a block is worth a flip
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
};

}  // namespace pofo
