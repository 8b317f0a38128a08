/*
 * Turns a watched ad into currency: the reward callback goes through the virtual AddCurrency,
 * which picks the balance, and both callbacks test their Ref, so one that comes after the object
 * is gone does nothing.
 */
#include "game/ads/RewardedMoney.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/AdsManagement.h"
#include "game/core/EconomySystem.h"

namespace pofo {

void RewardedMoney::ShowRewardedAd() {
    gameObject().SetActive(true);
    engine::Ref<RewardedMoney> self(this);
    AdsManagement::ShowRewardedAd(
        [self] {
            if (self) self->AddCurrency(self->quantity);
        },
        [self] {
            if (self) self->gameObject().SetActive(false);
        });
}

void RewardedMoney::AddCurrency(int amount) { EconomySystem::AddMoney(amount); }

void RewardedTicket::AddCurrency(int amount) { EconomySystem::AddTickets(amount); }

}  // namespace pofo
