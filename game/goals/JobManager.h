#pragma once
// The current job ("CurrentJob", "CurrentJobTracker") and one job card of the jobs screen.
// An unreadable or missing tracker means no job: both keys are deleted.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/goals/DailyJob.h"

namespace engine {
class GameObject;
}

namespace pofo {

class JobManager : public engine::Component {
public:
    static inline JobManager* instance = nullptr;
    // The job tab's play button: loads minigame `gameIndex` for job `jobType`. The scenes set
    // it to the minigames' way in; unset, the button only logs.
    static inline std::function<void(int gameIndex, int jobType)> playJobMinigame;

    // Scene data: the card's job and its two views.
    JobType jobType = JobType::Asistente;
    engine::GameObject* openJobTab = nullptr;     // the offer, while this is not the job
    engine::GameObject* currentJobTab = nullptr;  // while it is

    // The player's current job (a JobType value), 0 for none.
    static int currentJob();
    // Desempleado deletes both keys; a job stores it with a fresh tracker of today.
    static void SetCurrentJob(JobType type);
    static bool IsCurrentJobMinigame(int minigameId);
    static std::optional<JobTracker> currentJobTracker();
    static void SetCurrentJobTracker(const JobTracker& tracker);
    static bool CheckJobRequirements(JobType type);

    enum class ApplyResult { Hired, AlreadyEmployed, NotAllowed };
    // The pop-ups and the hiring, without a card (the card adds opening its tab).
    static ApplyResult Apply(JobType type);
    // The cards built in this scene, for the console.
    static const std::vector<JobManager*>& cards();

    void ApplyJob();
    void OpenJobTab();
    void CloseJobTab();
    void LeaveJobBtn() { LeaveJob(true); }
    void LeaveJob(bool openTabAgain);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pofo
