/*
 * Turns a shop's stock into saved text and back, and decides where added units go. Encode and
 * Decode work through Line and ParseLine, which must agree on the field order. AddToShop asks the
 * registry of loaded shops first and edits the saved text through ForceAdd only when none is
 * found. The registry holds plain pointers it does not own, so a shop must unregister before it is
 * destroyed.
 */
#include "game/core/InventoryText.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/core/Base64Encoding.h"
#include "game/core/Extensions.h"
#include "game/core/TextFields.h"

namespace pofo {
namespace {

// Copies the views into strings, so the pieces outlive the text and can be rewritten, as ForceAdd
// does.
std::vector<std::string> Split(std::string_view text, char separator) {
    const auto views = SplitFields(text, separator);
    return std::vector<std::string>(views.begin(), views.end());
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

std::map<std::string, LiveInventory*>& LiveShops() {
    // Built on first use, so registering does not depend on the order of static initialisation.
    static std::map<std::string, LiveInventory*> shops;
    return shops;
}

}  // namespace

void InventoryText::RegisterLive(const std::string& shopName, LiveInventory* shop) { LiveShops()[shopName] = shop; }

void InventoryText::UnregisterLive(const std::string& shopName, LiveInventory* shop) {
    auto it = LiveShops().find(shopName);
    // Erases only its own entry: if a second shop has registered under the name meanwhile, the
    // first one's late call leaves it in place.
    if (it != LiveShops().end() && it->second == shop) LiveShops().erase(it);
}

LiveInventory* InventoryText::Live(const std::string& shopName) {
    auto it = LiveShops().find(shopName);
    return it == LiveShops().end() ? nullptr : it->second;
}

bool InventoryText::AddToShop(const std::string& shopName, const StoreItemInfo& item, int quantity) {
    if (LiveInventory* live = Live(shopName)) {
        live->AddUnits(item, quantity);
        return true;
    }
    return ForceAdd(shopName, item, quantity);
}

std::string InventoryText::Line(const ItemInventory& e) {
    const StoreItemInfo& i = e.item;
    // Nothing is escaped: a comma in the name would make seven fields, and ParseLine would refuse
    // the line.
    return i.itemName + "," + std::to_string(i.itemPrice) + "," + i.itemImageName + "," + i.itemColor + "," +
           Extensions::ParseToString(i.itemNutrition) + "," + std::to_string(e.amount);
}

std::string InventoryText::Encode(const std::vector<ItemInventory>& items) {
    if (items.empty()) return "";
    std::vector<std::string> lines;
    for (const auto& e : items) lines.push_back(Line(e));
    return Base64Encoding::Encode(Join(lines, "\n"));
}

std::optional<ItemInventory> InventoryText::ParseLine(const std::string& line) {
    const auto f = Split(line, ',');
    if (f.size() != 6) return std::nullopt;
    auto price = Extensions::ToInt(f[1]);
    auto nutrition = Extensions::ParseFloat(f[4]);
    auto amount = Extensions::ToInt(f[5]);
    // The colour is only checked here; the entry keeps its original text, because IsEqual compares
    // colours as text.
    if (!price || !nutrition || !amount || *amount < 1 || !StoreItemInfo::StringToColor(f[3])) return std::nullopt;
    return ItemInventory{{f[0], *price, f[2], f[3], *nutrition}, *amount};
}

std::optional<std::vector<ItemInventory>> InventoryText::Decode(const std::string& value, int* skipped) {
    if (skipped) *skipped = 0;
    std::vector<ItemInventory> items;
    // Splitting an empty text yields one empty line, which would be counted as skipped.
    if (value.empty()) return items;
    auto text = Base64Encoding::Decode(value);
    if (!text) return std::nullopt;
    for (const auto& line : Split(*text, '\n')) {
        // Equal lines stay separate entries, as they were saved.
        if (auto e = ParseLine(line)) items.push_back(std::move(*e));
        else if (skipped) ++*skipped;
    }
    return items;
}

bool InventoryText::ForceAdd(const std::string& shopName, const StoreItemInfo& item, int quantity) {
    const std::string key = Key(shopName);
    const std::string saved = engine::Prefs::GetString(key);
    std::vector<std::string> lines;
    // An empty value must not be split, or an empty line would be saved ahead of the new entry.
    if (!saved.empty()) {
        auto text = Base64Encoding::Decode(saved);
        if (!text) {
            engine::Log::Error(key + ": the saved inventory is not Base64; nothing was added");
            // Leaves before anything is written, so the unreadable value stays as it was.
            return false;
        }
        lines = Split(*text, '\n');
    }
    // The entry is found by all its fields, as the live inventory finds it: "Pan" never
    // lands on "Pan Dulce".
    bool added = false;
    for (auto& line : lines) {
        auto entry = ParseLine(line);
        // Unreadable lines are passed over but stay in the list, so they are written back
        // unchanged.
        if (!entry || !entry->item.IsEqual(item)) continue;
        entry->amount += quantity;
        line = Line(*entry);
        added = true;
        // With duplicate lines only the first grows: 2 and 4 plus 3 units become 5 and 4.
        break;
    }
    if (!added) lines.push_back(Line({item, quantity}));
    engine::Prefs::SetString(key, Base64Encoding::Encode(Join(lines, "\n")));
    engine::Prefs::Save();
    return true;
}

}  // namespace pofo
