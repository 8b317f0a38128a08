#pragma once
// A consumable won outside the shop (the roulette's potions), written straight into a shop's
// saved inventory: key shopName + "Items", Base64 of lines "name,price,picture,r-g-b,
// nutrition,amount" joined by "\n". NOTE: the shop itself is not built yet; this is only the
// add-to-saved-text path it will share, kept to its line format.
#include <string>

namespace pofo {

struct InventoryPrize {
    std::string itemName;       // no "," or line break
    int itemPrice = 0;
    std::string itemImageName;  // no "," or line break
    std::string itemColor = "1-1-1";
    float itemNutrition = 0.f;

    // The line's first five fields, as the shop writes them.
    std::string LineFields() const;
    // Adds `quantity` to the first line of this very item (all five fields equal), or
    // appends a line. False (and nothing written) when the saved text is unreadable.
    static bool AddToSavedInventory(const std::string& shopName, const InventoryPrize& item, int quantity);
};

}  // namespace pofo
