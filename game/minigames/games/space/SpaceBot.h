#pragma once
// Plays Pofo Space: it picks the height with the most room between the next asteroids and
// holds the screen while the saucer is below it (braking early), through the input queue.
//   bot space [POINTS=0 (endless)]   lets go for good after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class SpaceBot : public MinigameBot {
public:
    int points = 0;
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
    // The height to fly at for the rocks ahead (tests read it).
    static float TargetHeight();
};

}  // namespace pofo
