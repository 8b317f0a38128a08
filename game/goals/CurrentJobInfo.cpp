/*
 * Shows the held job's tracker and pays its salary. RefreshUI handles the objective and the button
 * when the view is enabled or a salary is collected, while Update rewrites only the countdown each
 * frame. Without a tracker, the existing texts stay unchanged.
 */
#include "game/goals/CurrentJobInfo.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/goals/JobManager.h"

namespace pofo {

// Fractions of a second are dropped and a past deadline counts as 0. Hours do not roll over into
// days: 93784 seconds gives "26:03:04".
std::string CurrentJobInfo::TimeLeft(engine::DateTime now, engine::DateTime deadline) {
    const double left = std::max(0.0, deadline.SecondsSince(now));
    const long long total = (long long)std::floor(left);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

void CurrentJobInfo::RefreshUI() {
    auto tracker = JobManager::currentJobTracker();
    if (!tracker) return;
    const bool done = tracker->isDone();
    if (salaryButton) {
        const bool open = done && !tracker->salaryPaidToday;
        // Greyed rather than hidden, so the player sees where the salary will be.
        salaryButton->SetInteractable(open);
    }
    if (objectiveText) {
        objectiveText->SetText(tracker->dailyJob.GetDescription() + ": " + std::to_string(tracker->count) + "/" +
                               std::to_string(tracker->dailyJob.objectiveNumber));
        objectiveText->color = done ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (objectiveTitleText) objectiveTitleText->SetText(done ? "Objetivo completado!" : "Objetivo de hoy:");
}

void CurrentJobInfo::OnSalaryButtonClick() {
    auto tracker = JobManager::currentJobTracker();
    // Repeats the button's conditions against the stored tracker, since the button reflects only
    // the last refresh.
    if (!tracker || !tracker->isDone() || tracker->salaryPaidToday) return;
    tracker->salaryPaidToday = true;
    // The paid flag is stored before the money is added, so another click stops at the check
    // above.
    JobManager::SetCurrentJobTracker(*tracker);
    // The amount comes from the label's own text, so that text must stay a bare integer; a missing
    // label or other text counts as 0.
    const auto salary = salaryCoinsText ? Extensions::ToInt(salaryCoinsText->text()) : std::nullopt;
    EconomySystem::AddMoney(salary.value_or(0));
    RefreshUI();
}

void CurrentJobInfo::OnEnable() { RefreshUI(); }

void CurrentJobInfo::Update() {
    auto tracker = JobManager::currentJobTracker();
    if (!tracker || !timeLeftText) return;
    timeLeftText->SetText("Debes cumplir el objetivo en " + TimeLeft(engine::WallClock::Now(), tracker->timeToGetDone));
}

}  // namespace pofo
