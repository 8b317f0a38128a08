#pragma once
// The jobs' hooks. NOTE: a stand-in until the jobs are built: there is never a current job,
// and asking is recorded.
#include <optional>

namespace pofo {

enum class JobObjective { GetMinigamePoints = 0, PlayMinigame = 1 };

struct DailyJob {
    JobObjective objective = JobObjective::GetMinigamePoints;
    int minigameIndex = 0;
    int GetMinigameIndex() const { return minigameIndex; }
};

// The current job's progress towards today's objective.
struct JobTracker {
    DailyJob dailyJob;
    int count = 0;
};

class JobManager {
public:
    // The player's current job (a JobType value), 0 for none.
    static int currentJob();
    // Whether `minigameId` is the game of the current job (its points count three times).
    static bool IsCurrentJobMinigame(int minigameId);
    // The tracker of the current job; none without a job.
    static std::optional<JobTracker> currentJobTracker();
    static void SetCurrentJobTracker(const JobTracker& tracker);
};

}  // namespace pofo
