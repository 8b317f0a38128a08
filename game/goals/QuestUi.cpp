/*
 * Draws one quest row from its stored slot and handles its claim button. SetQuestUi reads the slot
 * again on each call, while the progress shown comes from its argument, so callers pass the slot's
 * current progress. Widgets left null are skipped.
 */
#include "game/goals/QuestUi.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/goals/QuestTracker.h"

namespace pofo {
namespace {
void ShowPart(engine::Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
}  // namespace

std::optional<QuestData> QuestUi::questData() const {
    auto t = QuestTracker::GetQuestTracker(questIndex);
    if (!t) return std::nullopt;
    return t->questData;
}

void QuestUi::SetQuestUi(int progress) {
    auto t = QuestTracker::GetQuestTracker(questIndex);
    if (!t) return;
    const QuestData& q = t->questData;
    if (description) description->SetText(q.questDescription);
    if (reward) reward->SetText(std::to_string(q.questRewardQuantity));
    const size_t rewardKind = size_t(q.rewardType);
    if (rewardIcon && rewardKind < rewardIconSpr.size()) rewardIcon->SetDrawing(rewardIconSpr[rewardKind]);
    if (icon) {
        switch (q.questType) {
            case QuestType::GetMinigameRecord: icon->SetDrawing(minigameIcon); break;
            case QuestType::EatFood: icon->SetDrawing(foodIcon); break;
            case QuestType::EatPotions: icon->SetDrawing(emptyPotionIcon); break;
            case QuestType::EatSpecificPotion:
                // The cast turns a negative index into a huge one, so this single test covers both
                // ends; on failure the old picture stays.
                if (size_t(q.questIndex) < potionsSpr.size()) icon->SetDrawing(potionsSpr[size_t(q.questIndex)]);
                break;
        }
    }
    const int max = q.questQuantity;
    // A claimed quest shows as full whatever progress is passed: the check stays visible while the
    // reward icon and claim button are hidden. An unclaimed one at 250 of 250 shows all three.
    const int value = t->claimed ? max : std::min(progress, max);
    if (slider) {
        slider->SetRange(0, float(max));
        slider->SetValueWithoutNotify(float(value));
    }
    if (sliderProgress) sliderProgress->SetText(std::to_string(value) + "/" + std::to_string(max));
    if (panel) panel->color = panelSpr[t->claimed ? 1 : 0];
    ShowPart(rewardIcon, !t->claimed);
    ShowPart(check, value >= max);
    ShowPart(claimButton, !t->claimed && value >= max);
}

void QuestUi::Claim() {
    QuestTracker::ClaimQuest(questIndex);
    // Redraws whether or not the claim paid. If the slot has expired meanwhile, progress is 0 and
    // SetQuestUi returns without touching the row.
    SetQuestUi(QuestTracker::GetQuestProgress(questIndex));
}

}  // namespace pofo
