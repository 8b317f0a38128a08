#include "game/minigames/framework/DificultyIncreasing.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace pofo {

void DificultyIncreasing::IncreaseDificulty() {
    // A stopped clock (pause, an ad) stays stopped.
    if (engine::Time::timeScale() <= 0) return;
    engine::Time::SetTimeScale(std::min(engine::Time::timeScale() + kStep, kMaxClockSpeed));
}

void DificultyIncreasing::StopIncreasing() { engine::Time::SetTimeScale(1.f); }

}  // namespace pofo
