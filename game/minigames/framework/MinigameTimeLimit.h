#pragma once
// A timed game's clock: the text clock placed in the game's own bar, started with the game
// and, on a revive, started again with the revive's seconds.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace pofo {

class TimeToGameOver;
struct MinigameScreens;

struct TimeLimitSettings {
    float seconds = 60.f;        // from play to the game-over panel
    float reviveSeconds = 20.f;  // after a revive
};

// Reads "seconds" and "reviveSeconds" (whole seconds, 5..600) from the game's content file.
TimeLimitSettings LoadTimeLimit(const std::string& relative);

TimeToGameOver& BuildTimeLimit(engine::GameObject& parent, const MinigameScreens& screens, const TimeLimitSettings& limit,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

}  // namespace pofo
