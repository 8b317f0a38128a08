#pragma once
// The event's text clock: at zero it decides the challenge (a win or a loss, as the
// challenge says) instead of opening the minigame game-over panel.
#include "game/minigames/framework/TimeToGameOver.h"

namespace pofo {

class SquidGameMinigameManager;

class SquidGameTimeToGameOver : public TimeToGameOver {
public:
    SquidGameMinigameManager* minigameManager = nullptr;
    bool win = false;

    void TimesUp() override;
};

}  // namespace pofo
