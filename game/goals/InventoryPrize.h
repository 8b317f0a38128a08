#pragma once
// A consumable won outside the shop (the roulette's potions) is the shop's own record, handed
// to the shop with InventoryText::AddToShop (its live list when loaded, else its saved text).
#include "game/core/InventoryText.h"

namespace pofo {

using InventoryPrize = StoreItemInfo;

}  // namespace pofo
