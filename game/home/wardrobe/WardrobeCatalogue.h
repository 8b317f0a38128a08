#pragma once
// The wearables for sale (content/shop/wardrobe.json): name, slot, index in the slot, price
// (an integer, 0 = free once the level allows) and the level that unlocks a free one. The
// printed shirt (slot index kDesignShirt) names its design, the football shirt its team.
#include <filesystem>
#include <string>
#include <vector>

#include "game/home/wardrobe/SkinItem.h"

namespace pofo {

struct WardrobeEntry {
    SkinItemInfo info;
    int levelToUnlock = 0;
    int shirtDesign = -1;  // the printed shirt's design ("shirtDesign" in the file)
    int team = -1;         // the football shirt's FutbolTeam ("team", by enumerator name)
};

struct WardrobeCatalogue {
    std::vector<WardrobeEntry> items;
    // Refused entries (negative price, unknown slot, index outside the slot's pictures, a
    // name used twice or empty) are left out and named in `errors`.
    static WardrobeCatalogue Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    static const WardrobeCatalogue& Shipped();
};

}  // namespace pofo
