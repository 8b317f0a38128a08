/*
 * Names the quest kinds; their numbers are stored in saved quests, so existing values must not
 * change.
 */
#pragma once
namespace pofo {
enum class QuestType { GetMinigameRecord = 0, EatFood = 1, EatPotions = 2, EatSpecificPotion = 3 };
const char* QuestTypeName(QuestType type);
}  // namespace pofo
