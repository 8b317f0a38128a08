#pragma once
// A shop's saved inventory: key shopName + "Items", the Base64 of one line per entry joined
// by "\n" (none after the last), each line "name,price,picture,r-g-b,nutrition,amount".
// Floats are written in shortest round-trip form, so a potion code reads back bit for bit.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/StoreItemInfo.h"

namespace pofo {

// A shop whose inventory is loaded: it, not the saved text, takes items added from outside.
class LiveInventory {
public:
    virtual ~LiveInventory() = default;
    virtual void AddUnits(const StoreItemInfo& item, int quantity) = 0;
};

struct InventoryText {
    static std::string Key(const std::string& shopName) { return shopName + "Items"; }

    // The line's six fields.
    static std::string Line(const ItemInventory& entry);
    // The Base64 value for these entries ("" for none).
    static std::string Encode(const std::vector<ItemInventory>& items);
    // The entries of a saved value. Lines that cannot be read (not six fields, a bad number,
    // a colour of fewer than three numbers, an amount below 1) are skipped, the rest kept.
    // nullopt when the value is not Base64 at all.
    static std::optional<std::vector<ItemInventory>> Decode(const std::string& value, int* skipped = nullptr);
    // A readable entry of one line, or nullopt.
    static std::optional<ItemInventory> ParseLine(const std::string& line);

    // Adds `quantity` units to the saved text directly: to the first line whose fields equal
    // the item's, else as a new last line. False (nothing written) when the saved value is
    // not Base64.
    static bool ForceAdd(const std::string& shopName, const StoreItemInfo& item, int quantity);
    // Items won elsewhere (the roulette): into the live shop of that name when one is loaded
    // (its next save would otherwise write over the text), else into the saved text.
    static bool AddToShop(const std::string& shopName, const StoreItemInfo& item, int quantity);

    static void RegisterLive(const std::string& shopName, LiveInventory* shop);
    static void UnregisterLive(const std::string& shopName, LiveInventory* shop);
    static LiveInventory* Live(const std::string& shopName);
};

}  // namespace pofo
