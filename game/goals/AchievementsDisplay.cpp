/*
 * Matches the list's rows to the visible achievements by position. Rows are only ever added, then
 * refilled in place, so RefreshUI tops up the count before it writes the contents.
 */
#include "game/goals/AchievementsDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/AchievementUI.h"

namespace pofo {

// Does nothing until both the content panel and the template are set. Existing rows are kept, and
// the content height covers `count` rows: five at the default height need (200 + 20) * 5 = 1100.
void AchievementsDisplay::AddRows(size_t count) {
    if (!contentPanel || !achPrefab) return;
    while (achievementUis.size() < count) {
        AchievementUI& row = achPrefab(contentPanel->gameObject(), int(achievementUis.size()));
        row.display = this;
        achievementUis.push_back(&row);
    }
    contentPanel->SetSizeDelta({contentPanel->sizeDelta().x, (rowHeight + kRowGap) * float(count)});
}

void AchievementsDisplay::GenerateInstances() { AddRows(AchievementTracker::GetAvailableAchievementTrackers().size()); }

void AchievementsDisplay::CheckIfCorrectQuantity() {
    const size_t visible = AchievementTracker::GetAvailableAchievementTrackers().size();
    if (achievementUis.size() < visible) AddRows(visible);
}

void AchievementsDisplay::RefreshUI() {
    CheckIfCorrectQuantity();
    const auto visible = AchievementTracker::GetAvailableAchievementTrackers();
    // The second bound matters when AddRows could not build the rows.
    for (size_t i = 0; i < visible.size() && i < achievementUis.size(); ++i)
        achievementUis[i]->SetAchievementUi(visible[i].achievementData.GetAchID(), visible[i].currentProgress);
}

// The rows need the template, which the builder sets after creating the component; it
// then calls GenerateInstances itself.
void AchievementsDisplay::Awake() {
    instance = this;
    if (achPrefab) GenerateInstances();
}

void AchievementsDisplay::OnDestroy() {
    // Leaves the pointer alone if another display has taken it over since.
    if (instance == this) instance = nullptr;
}

}  // namespace pofo
