#pragma once
// Counts eating for the daily quests: one EatFood step per item eaten, whatever it feeds.
#include "engine/core/Component.h"

namespace pofo {

class FoodEatMissionListener : public engine::Component {
public:
    // The food-consumed listener; the nutrition amount is not used.
    void CallMissionTracker(float amount);
};

}  // namespace pofo
