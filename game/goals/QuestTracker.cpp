#include "game/goals/QuestTracker.h"

#include <string>

#include "game/goals/HookCalls.h"

namespace pofo {

const char* QuestTypeName(QuestType type) {
    switch (type) {
        case QuestType::GetMinigameRecord: return "GetMinigameRecord";
        case QuestType::EatFood: return "EatFood";
        case QuestType::EatPotions: return "EatPotions";
        case QuestType::EatSpecificPotion: return "EatSpecificPotion";
    }
    return "?";
}

bool QuestTracker::AddProgressToQuest(QuestType type, int amount, int index) {
    HookCalls::Record(std::string("QuestTracker.AddProgressToQuest(") + QuestTypeName(type) + "," +
                      std::to_string(amount) + "," + std::to_string(index) + ")");
    return false;  // no quests exist yet
}

}  // namespace pofo
