/*
 * Fills one achievement row from the stored tracker and passes its claim button's action on to
 * AchievementTracker. The row keeps only the id, so SetAchievementUi must have run before Claim or
 * achievementData has an achievement to work on. After a claim the whole display is refreshed,
 * which calls back into SetAchievementUi.
 */
#include "game/goals/AchievementUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/goals/AchievementTracker.h"
#include "game/goals/AchievementsDisplay.h"

namespace pofo {
namespace {
// Switches the component's whole game object; a null pointer is skipped.
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

std::optional<AchievementData> AchievementUI::achievementData() const {
    auto t = AchievementTracker::GetAchievementTracker(achievementID);
    if (!t) return std::nullopt;
    return t->achievementData;
}

void AchievementUI::SetAchievementUi(const std::string& id, int progress) {
    if (id.empty()) return;
    achievementID = id;
    auto t = AchievementTracker::GetAchievementTracker(id);
    if (!t) return;
    const AchievementData& d = t->achievementData;
    if (description) description->SetText(d.achievementDescription);
    if (reward) reward->SetText(std::to_string(d.achievementRewardQuantity));
    // Levels 1 to 3 map to cups 0 to 2, and levels outside that range take the nearest cup.
    const size_t level = size_t(std::clamp(d.level(), 1, 3) - 1);
    if (cup && level < cupsSpr.size()) cup->SetDrawing(cupsSpr[level]);
    if (icon) {
        if (d.achievementType == AchievementData::AchievementType::EatSpecificPotion) {
            // A negative index turns into a huge size_t, so this one test rejects both ends and
            // the old icon stays.
            if (size_t(d.achievementIndex) < potionsSpr.size()) icon->SetDrawing(potionsSpr[size_t(d.achievementIndex)]);
        } else {
            icon->SetDrawing(minigameIcon);
        }
    }
    const int max = d.achievementQuantity;
    // A claimed row shows a full bar whatever progress was passed, which also keeps its check mark
    // on below.
    const int value = t->claimed ? max : std::clamp(progress, 0, max);
    if (slider) {
        slider->SetRange(0, float(max));
        slider->SetValueWithoutNotify(float(value));
    }
    if (sliderProgress) sliderProgress->SetText(std::to_string(value) + "/" + std::to_string(max));
    if (panel) panel->color = panelSpr[t->claimed ? 1 : 0];
    Show(check, value >= max);
    Show(claimButton, value >= max && !t->claimed);
}

// Refreshes even when nothing was paid, so the row always returns to the stored state.
void AchievementUI::Claim() {
    AchievementTracker::ClaimAchievement(achievementID);
    if (display) display->RefreshUI();
}

}  // namespace pofo
