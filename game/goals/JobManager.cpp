#include "game/goals/JobManager.h"

#include <string>

#include "game/goals/HookCalls.h"

namespace pofo {

int JobManager::currentJob() { return 0; }

bool JobManager::IsCurrentJobMinigame(int minigameId) {
    HookCalls::Record("JobManager.IsCurrentJobMinigame(" + std::to_string(minigameId) + ")");
    return false;
}

}  // namespace pofo
