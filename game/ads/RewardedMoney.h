#pragma once
// A button's offer of currency for a rewarded ad. RewardedMoney pays coins, RewardedTicket
// tickets.
#include "engine/core/Component.h"

namespace pofo {

class RewardedMoney : public engine::Component {
public:
    int quantity = 0;  // scene data

    // Shows this object, asks for a rewarded ad; the reward adds `quantity`, the end hides
    // this object again.
    void ShowRewardedAd();
    virtual void AddCurrency(int amount);
};

class RewardedTicket : public RewardedMoney {
public:
    void AddCurrency(int amount) override;
};

}  // namespace pofo
