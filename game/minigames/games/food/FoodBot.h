#pragma once
// Plays Pofo Food with the arrow keys: it heads for the treat that lands first, unless a bomb
// or poison would land on it on the way, through the input queue.
//   bot food [POINTS=0 (endless)]   stops moving after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class FoodBot : public ArrowKeyBot {
public:
    FoodBot() : ArrowKeyBot("food") {}
    std::string Describe() const override;
    // Where Pofo should be now (tests read it).
    static float TargetX();

protected:
    int Steer() override;
};

}  // namespace pofo
