#pragma once
// The kitchen's and the laboratory's screens: a counter at the bottom showing the inventory
// one entry at a time (its picture is dragged to Pofo's mouth), and a paged store to buy
// more. Each shop's root stays active so that its inventory loads with the house.
#include <functional>

#include "engine/render/Drawing.h"
#include "game/home/shop/ShopCatalogue.h"

namespace engine {
class GameObject;
}

namespace pofo {

class ShopManagement;

struct ShopScreenLook {
    const char* rootName;     // "KitchenShop"
    const char* storeTitle;   // "COCINA"
    const char* emptyText;    // shown with an empty inventory
    // The picture of an entry.
    std::function<engine::Drawing(const StoreItemInfo&)> picture;
};

// Builds the shop's screens under `canvas`; the counter and the store start hidden.
ShopManagement& BuildShopScreen(engine::GameObject& canvas, const ShopCatalogue& catalogue, const ShopScreenLook& look);
// Shows one shop's counter (hiding the other counters) or hides it when it is showing.
void ToggleShopCounter(engine::GameObject& canvas, const char* rootName);

inline constexpr int kStoreItemsPerPage = 6;

}  // namespace pofo
