/*
 * Looks minigame numbers up in the fixed list and joins potion names to their articles.
 */
#include "game/goals/GoalSubjects.h"

#include <algorithm>

#include "game/core/Extensions.h"

namespace pofo {

bool GoalSubjects::IsMinigame(int id) { return std::find(kMinigames.begin(), kMinigames.end(), id) != kMinigames.end(); }

// No space is inserted here, so the article text must end with one.
std::string GoalSubjects::PotionWithArticle(int type) {
    return Extensions::GetPotionNameGender(type) + Extensions::GetPotionName(type);
}

}  // namespace pofo
