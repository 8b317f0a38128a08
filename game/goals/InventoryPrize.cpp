/*
 * Adds a won item to a shop's inventory as saved in the preferences. The stored value is Base64
 * text with one item per line: five describing fields, then the amount. The text is decoded, one
 * line is raised or appended, and the whole is encoded and stored again.
 */
#include "game/goals/InventoryPrize.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/Base64Encoding.h"
#include "game/core/Extensions.h"
#include "game/goals/TextFields.h"

namespace pofo {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    const auto views = SplitFields(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

}  // namespace

// The order must match the positions compared in AddToSavedInventory. Nothing is escaped, so no
// field may contain a comma or a line break.
std::string InventoryPrize::LineFields() const {
    return itemName + "," + std::to_string(itemPrice) + "," + itemImageName + "," + itemColor + "," +
           Extensions::ParseToString(itemNutrition);
}

bool InventoryPrize::AddToSavedInventory(const std::string& shopName, const InventoryPrize& item, int quantity) {
    const std::string key = shopName + "Items";
    const std::string saved = engine::Prefs::GetString(key);
    std::vector<std::string> lines;
    if (!saved.empty()) {
        auto text = Base64Encoding::Decode(saved);
        if (!text) {
            engine::Log::Error(key + ": the saved inventory is not Base64; the prize was not added");
            // Leaving before any write keeps the stored text as it was.
            return false;
        }
        lines = Split(*text, '\n');
    }
    // The same item is recognised by all its fields, so a prize never lands on another entry
    // whose name merely contains this one.
    bool added = false;
    for (auto& line : lines) {
        auto parts = Split(line, ',');
        // Lines that do not parse are passed over but stay in `lines`, so they are written back.
        if (parts.size() != 6) continue;
        auto amount = Extensions::ToInt(parts[5]);
        // Numbers are compared by value, not by spelling. An unreadable price is an empty optional
        // and counts as a mismatch.
        if (!amount || parts[0] != item.itemName || Extensions::ToInt(parts[1]) != item.itemPrice ||
            parts[2] != item.itemImageName || parts[3] != item.itemColor ||
            Extensions::ParseFloat(parts[4]) != item.itemNutrition)
            continue;
        // A saved amount of 2 and a quantity of 3 give 5.
        parts[5] = std::to_string(*amount + quantity);
        line = Join(parts, ",");
        added = true;
        break;
    }
    if (!added) lines.push_back(item.LineFields() + "," + std::to_string(quantity));
    engine::Prefs::SetString(key, Base64Encoding::Encode(Join(lines, "\n")));
    engine::Prefs::Save();
    return true;
}

}  // namespace pofo
