#include "game/goals/JobManager.h"

#include <string>

#include "game/goals/HookCalls.h"

namespace pofo {

int JobManager::currentJob() { return 0; }

bool JobManager::IsCurrentJobMinigame(int minigameId) {
    HookCalls::Record("JobManager.IsCurrentJobMinigame(" + std::to_string(minigameId) + ")");
    return false;
}

std::optional<JobTracker> JobManager::currentJobTracker() { return std::nullopt; }

void JobManager::SetCurrentJobTracker(const JobTracker& tracker) {
    HookCalls::Record("JobManager.SetCurrentJobTracker(" + std::to_string(int(tracker.dailyJob.objective)) + "," +
                      std::to_string(tracker.count) + ")");
}

}  // namespace pofo
