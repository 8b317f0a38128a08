#pragma once
// Plays Pofo Climb with the arrow keys: on the way up it steers under the next higher
// platform it can reach, on the way down over the platform it will land on.
//   bot climb [POINTS=0 (endless)]   stops steering after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class ClimbBot : public ArrowKeyBot {
public:
    ClimbBot() : ArrowKeyBot("climb") {}
    std::string Describe() const override;
    static float TargetX();

protected:
    int Steer() override;
};

}  // namespace pofo
