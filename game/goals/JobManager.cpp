/*
 * Keeps the player's one job in the preferences and lets each job card offer, show or end it. The
 * state is two keys, a job number and an encoded tracker, which must agree; currentJob checks this
 * on each read and drops both when they do not. Applying goes through the checks in Apply and then
 * SetCurrentJob, after which the cards choose their tab by comparing their own type with
 * currentJob. Living cards are listed from Awake until OnDestroy.
 */
#include "game/goals/JobManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/PofoLevel.h"
#include "game/core/SceneManagerUtils.h"
#include "game/goals/HookCalls.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

constexpr const char* kJobKey = "CurrentJob";
constexpr const char* kTrackerKey = "CurrentJobTracker";

// The crash game's accumulated winnings (its own key; the game's library is linked whole
// into the app only, so it is read here rather than through the game).
int CrashMoneyWon() { return engine::Prefs::GetInt("CrashMoneyWon", 0); }

// A function-local static exists by the time the first card registers, whatever the initialisation
// order. The pointers are not owned.
std::vector<JobManager*>& Cards() {
    static std::vector<JobManager*> cards;
    return cards;
}

void Forget(const std::string& why) {
    engine::Log::Warning("Current job dropped: " + why);
    engine::Prefs::DeleteKey(kJobKey);
    engine::Prefs::DeleteKey(kTrackerKey);
}

}  // namespace

// Reading can also write: a tracker that is unreadable or names no job makes both keys disappear.
// A missing key just returns nothing.
std::optional<JobTracker> JobManager::currentJobTracker() {
    if (!engine::Prefs::HasKey(kTrackerKey)) return std::nullopt;
    auto tracker = DailyJobTracker::Decode(engine::Prefs::GetString(kTrackerKey));
    if (!tracker || tracker->dailyJob.jobType == JobType::Desempleado) {
        // The message is assembled before Forget deletes the key, so the log still shows the bad
        // text.
        Forget("unreadable tracker '" + engine::Prefs::GetString(kTrackerKey) + "'");
        return std::nullopt;
    }
    return tracker;
}

int JobManager::currentJob() {
    const int job = engine::Prefs::GetInt(kJobKey, 0);
    if (job == 0) return 0;
    auto tracker = currentJobTracker();
    // Job 3 with a tracker for job 5, for instance, is dropped and reads as 0.
    if (job < 0 || job >= kJobTypes || !tracker || int(tracker->dailyJob.jobType) != job) {
        // currentJobTracker may already have dropped both keys; this test avoids a second warning.
        if (engine::Prefs::HasKey(kJobKey)) Forget("job " + std::to_string(job) + " has no tracker of its own");
        return 0;
    }
    return job;
}

void JobManager::SetCurrentJob(JobType type) {
    if (type == JobType::Desempleado) {
        engine::Prefs::DeleteKey(kJobKey);
        engine::Prefs::DeleteKey(kTrackerKey);
        return;
    }
    engine::Prefs::SetInt(kJobKey, int(type));
    // A fresh tracker is written along with the number, so taking a job discards earlier progress.
    SetCurrentJobTracker(DailyJobTracker(type));
}

// Leaves the job number alone. A tracker for a different job would make the next currentJob call
// drop both.
void JobManager::SetCurrentJobTracker(const JobTracker& tracker) {
    HookCalls::Record("JobManager.SetCurrentJobTracker(" + std::to_string(int(tracker.dailyJob.objective)) + "," +
                      std::to_string(tracker.count) + ")");
    engine::Prefs::SetString(kTrackerKey, tracker.EncodeJob());
}

bool JobManager::IsCurrentJobMinigame(int minigameId) {
    const int job = currentJob();
    // Zero is ruled out first, so an unemployed pofo matches no minigame whatever index job 0
    // would map to.
    return job != 0 && DailyJob::GetMinigameIndex(JobType(job)) == minigameId;
}

bool JobManager::CheckJobRequirements(JobType type) {
    // Based on saved experience, so gains not yet saved do not count.
    const int level = PofoLevel::GetLevel(PofoLevel::GetSavedExp());
    switch (type) {
        case JobType::Pizzero: return level >= 25;
        // Both limits are inclusive and both must hold: level 210 with a highscore of 24 is
        // refused, level 200 with 25 passes.
        case JobType::Futbolista: return level >= 200 && SceneManagerUtils::GetHighscore(12) >= 25;
        case JobType::Inversor: return level >= 250 && CrashMoneyWon() >= 10000;
        case JobType::Lenador: return level >= 50;
        case JobType::Minero: return level >= 50 && SceneManagerUtils::GetHighscore(28) >= 1000;
        default: return true;
    }
}

JobManager::ApplyResult JobManager::Apply(JobType type) {
    // Employment is tested before the requirements, so someone with a job is told about that even
    // when they would not qualify either.
    if (currentJob() != 0) {
        PopUpManager::ShowSimplePopUp("YA TIENES TRABAJO!",
                                      "No puedes aplicar a otro trabajo hasta que no hayas dejado el actual", "Ok",
                                      "Forbidden", false);
        return ApplyResult::AlreadyEmployed;
    }
    if (!CheckJobRequirements(type)) {
        PopUpManager::ShowSimplePopUp("NO PERMITIDO!", "No cumples los requisitos para este trabajo", "Ok", "Forbidden",
                                      false);
        return ApplyResult::NotAllowed;
    }
    SetCurrentJob(type);
    PopUpManager::ShowSimplePopUp("NUEVO TRABAJO!", "Ahora tu pofo es un " + JobName(type), "Ok", "levelUp", false);
    return ApplyResult::Hired;
}

const std::vector<JobManager*>& JobManager::cards() { return Cards(); }

void JobManager::ApplyJob() {
    if (Apply(jobType) == ApplyResult::Hired) OpenJobTab();
}

void JobManager::OpenJobTab() {
    engine::Log::Info("Current job: " + JobName(JobType(currentJob())));
    // Read afresh on each call, so the same method shows the right tab after hiring and after
    // leaving.
    const bool mine = currentJob() == int(jobType);
    if (openJobTab) openJobTab->SetActive(!mine);
    if (currentJobTab) currentJobTab->SetActive(mine);
}

void JobManager::CloseJobTab() {
    if (openJobTab) openJobTab->SetActive(false);
    if (currentJobTab) currentJobTab->SetActive(false);
}

void JobManager::LeaveJob(bool openTabAgain) {
    // A card whose job is not the current one does nothing. Otherwise this just asks; the job ends
    // in the button's action.
    if (currentJob() != int(jobType)) return;
    const std::string name = JobName(jobType);
    PopUpParameters p;
    p.title = "DEJAR TRABAJO?";
    p.message = "Quieres dejar tu trabajo como " + name + "?";
    p.buttonText = "SI";
    p.sfxName = "Forbidden";
    p.closeOnOk = false;
    p.showCloseButton = true;
    // The action runs later and uses `this`, so the card must still exist when the button is
    // pressed. `name` is copied because the local is gone by then.
    p.buttonAction = [this, name, openTabAgain] {
        SetCurrentJob(JobType::Desempleado);
        PopUpManager::ShowSimplePopUp("DESEMPLEADO!", "Has dejado tu trabajo como " + name, "Ok", "levelUp", true);
        // The job is already cleared here, so the offer tab comes back.
        if (openTabAgain) OpenJobTab();
    };
    // Without a pop-up manager no question appears and the job is kept.
    if (PopUpManager* manager = PopUpManager::instance()) manager->ShowPopUp(p);
}

void JobManager::Awake() {
    // With several cards, the last to wake is the instance.
    instance = this;
    Cards().push_back(this);
}

void JobManager::OnDestroy() {
    // Cleared only by the card that holds it, so destroying an older card leaves a newer instance
    // in place.
    if (instance == this) instance = nullptr;
    auto& cards = Cards();
    cards.erase(std::remove(cards.begin(), cards.end(), this), cards.end());
}

}  // namespace pofo
