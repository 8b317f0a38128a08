#pragma once
// A shop's goods from content (content/shop/NAME.json): the shop's saved name, whether a
// nearly full pet refuses its food, and the entries for sale. Prices are integers there.
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/StoreItemInfo.h"

namespace pofo {

struct ShopCatalogue {
    std::string shopName;
    bool rejectIfFull = false;
    std::vector<StoreItemInfo> items;

    const StoreItemInfo* Find(const std::string& itemName) const;

    // Refused entries (negative price, a name or picture with "," or a line break, a colour
    // that is not three non-negative numbers, a name used twice) are left out and named in
    // `errors`.
    static ShopCatalogue Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
    // Cached kitchen and laboratory catalogues (errors logged once).
    static const ShopCatalogue& Kitchen();
    static const ShopCatalogue& Laboratory();
};

}  // namespace pofo
