#pragma once
// The jobs' hooks. NOTE: a stand-in until the jobs are built: there is never a current job,
// and asking is recorded.
namespace pofo {

class JobManager {
public:
    // The player's current job (a JobType value), 0 for none.
    static int currentJob();
    // Whether `minigameId` is the game of the current job (its points count three times).
    static bool IsCurrentJobMinigame(int minigameId);
};

}  // namespace pofo
