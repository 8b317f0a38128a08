#pragma once
// One consumable for sale in a shop screen: its buy button spends the price and puts one
// unit into the shop's inventory; prizes give a unit for free.
#include "engine/core/Component.h"
#include "game/core/StoreItemInfo.h"

namespace pofo {

class ShopManagement;

class StoreItem : public engine::Component {
public:
    ShopManagement* shopManagement = nullptr;  // scene data
    StoreItemInfo itemInfo;                    // from the shop's content

    // False (and the not-enough-coins offer shown) when the coins are short.
    bool BuyItem();
    // One unit for free: into the live list once the shop has loaded, else the saved text.
    void AddItem();
};

}  // namespace pofo
