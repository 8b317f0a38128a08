#pragma once
// Plays Cyber Pofo: when a drone blocks its lane close ahead, it swipes towards the lane with
// the most room that it can reach safely, one lane at a time, through the input queue.
//   bot cyber [POINTS=0 (endless)]   stops steering after that many points
#include "game/minigames/framework/MinigameBot.h"

namespace pofo {

class CyberBot : public MinigameBot {
public:
    int points = 0;
    float reach = 5.f;  // a drone this close in its lane makes it move
    void Configure(const Args& args) override;
    std::string Describe() const override;
    engine::Routine Play() override;
};

}  // namespace pofo
