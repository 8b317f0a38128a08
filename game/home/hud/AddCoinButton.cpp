/*
 * Passes a fixed 1000 coins to the economy on each call.
 */
#include "game/home/hud/AddCoinButton.h"

#include "game/core/EconomySystem.h"

namespace pofo {

void AddCoinButton::AddCoins() { EconomySystem::AddMoney(kCoins); }

}  // namespace pofo
