/*
 * Forwards each call to the quest tracker as one EatFood step.
 */
#include "game/pet/FoodEatMissionListener.h"

#include "game/goals/QuestTracker.h"

namespace pofo {

void FoodEatMissionListener::CallMissionTracker(float) { QuestTracker::AddProgressToQuest(QuestType::EatFood, 1, 0); }

}  // namespace pofo
