#include "game/goals/AchievementTracker.h"

#include <string>

#include "game/goals/HookCalls.h"

namespace pofo {

void AchievementTracker::AddProgressToPotionAchievement(int potionType, int amount) {
    HookCalls::Record("AchievementTracker.AddProgressToPotionAchievement(" + std::to_string(potionType) + "," +
                      std::to_string(amount) + ")");
}

void AchievementTracker::SetProgressToMinigameAchievement(int minigameId, int score) {
    HookCalls::Record("AchievementTracker.SetProgressToMinigameAchievement(" + std::to_string(minigameId) + "," +
                      std::to_string(score) + ")");
}

}  // namespace pofo
