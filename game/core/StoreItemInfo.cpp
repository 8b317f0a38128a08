/*
 * Compares shop items, pays for them and converts their colours between numbers and text.
 */
#include "game/core/StoreItemInfo.h"

#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/core/TextFields.h"

namespace pofo {

bool StoreItemInfo::IsEqual(const StoreItemInfo& o) const {
    // The colour is compared as text, so "1-1-1" and "1.0-1-1" are different items even though
    // they parse to the same colour.
    return itemName == o.itemName && itemPrice == o.itemPrice && itemImageName == o.itemImageName &&
           itemColor == o.itemColor && itemNutrition == o.itemNutrition;
}

bool StoreItemInfo::Buy() const { return EconomySystem::Buy(itemPrice); }

std::string StoreItemInfo::ColorToString(float r, float g, float b, float) {
    return Extensions::ParseToString(r) + "-" + Extensions::ParseToString(g) + "-" + Extensions::ParseToString(b);
}

std::optional<engine::Color> StoreItemInfo::StringToColor(const std::string& text) {
    const auto parts = SplitFields(text, '-');
    // Further parts are ignored: "1-0.5-0-9" gives red 1, green 0.5, blue 0, and alpha is set to
    // 1.
    if (parts.size() < 3) return std::nullopt;
    float rgb[3];
    for (int i = 0; i < 3; ++i) {
        auto v = Extensions::ParseFloat(parts[size_t(i)]);
        if (!v) return std::nullopt;
        rgb[i] = *v;
    }
    return engine::Color{rgb[0], rgb[1], rgb[2], 1.f};
}

}  // namespace pofo
