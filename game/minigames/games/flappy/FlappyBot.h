#pragma once
// Plays Flappy Pofo as a steady player: it aims a little under the middle of the next gap
// and taps whenever the bird sinks below that line, through the input queue.
//   bot flappy [PIPES=0 (endless)]   stops tapping after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class FlappyBot : public MinigameBot {
public:
    int pipes = 0;
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
};

}  // namespace pofo
