/*
 * Checks the held job once, after a short delay, and resets it to Desempleado if its deadline has
 * passed unmet. Start skips the wait when there is no job, and FireIfLate tests again because the
 * job may change meanwhile.
 */
#include "game/goals/CheckIfNeedsToBeFired.h"

#include "engine/core/WallClock.h"
#include "game/goals/JobManager.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

bool CheckIfNeedsToBeFired::FireIfLate() {
    if (JobManager::currentJob() == 0) return false;
    auto tracker = JobManager::currentJobTracker();
    // A deadline equal to the current time still counts as met in time.
    if (!tracker || tracker->timeToGetDone >= engine::WallClock::Now() || tracker->isDone()) return false;
    JobManager::SetCurrentJob(JobType::Desempleado);
    PopUpManager::ShowSimplePopUp("DESPEDIDO!", "Has sido despedido por no cumplir el objetivo a tiempo!", "Ok",
                                  "Forbidden", true);
    return true;
}

void CheckIfNeedsToBeFired::Start() {
    if (JobManager::currentJob() == 0) return;
    engine::StartRoutine(this, Check());
}

engine::Routine CheckIfNeedsToBeFired::Check() {
    co_await engine::Wait::Seconds(kDelay);
    FireIfLate();
}

}  // namespace pofo
