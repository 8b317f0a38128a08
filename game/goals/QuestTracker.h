#pragma once
// The daily quests' event hook. NOTE: a recording stand-in until the quests are built; it
// keeps the final signature so callers need no change then.
#include "game/goals/QuestType.h"

namespace pofo {

class QuestTracker {
public:
    // Adds progress to today's quests of `type` (for EatSpecificPotion, `index` is the
    // potion; for GetMinigameRecord, the minigame id). Whether a matching quest was found.
    static bool AddProgressToQuest(QuestType type, int amount, int index);
};

}  // namespace pofo
