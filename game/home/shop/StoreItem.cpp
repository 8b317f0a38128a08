/*
 * Charges for an item and only then passes one unit to the shop, by a route that depends on
 * whether the shop is initialised.
 */
#include "game/home/shop/StoreItem.h"

#include "game/home/shop/ShopManagement.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

bool StoreItem::BuyItem() {
    if (!itemInfo.Buy()) {
        PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
        return false;
    }
    // Reached only once Buy has succeeded, so a refused payment adds nothing.
    AddItem();
    return true;
}

void StoreItem::AddItem() {
    if (!shopManagement) return;
    if (shopManagement->IsInit()) shopManagement->AddItem(itemInfo);
    else shopManagement->ForceAddItem(itemInfo, 1);
}

}  // namespace pofo
