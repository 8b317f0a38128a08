#pragma once
// Plays Pofo Climb with the arrow keys: on the way up it steers under the next higher
// platform it can reach, on the way down over the platform it will land on.
//   bot climb [POINTS=0 (endless)]   stops steering after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class ClimbBot : public MinigameBot {
public:
    int points = 0;
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
    static float TargetX();
};

}  // namespace pofo
