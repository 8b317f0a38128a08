/*
 * Reads the list of wearables from a JSON file and keeps the entries that pass the checks. A file
 * without a usable list yields one error and an empty catalogue, while a refused entry costs only
 * itself. Messages carry the file, and for an entry its position in the list. Shipped loads the
 * game's own list once and logs what was refused, so its callers have no errors to handle.
 */
#include "game/home/wardrobe/WardrobeCatalogue.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"
#include "game/art/ShirtArt.h"
#include "game/core/FutbolTeam.h"
#include "game/home/wardrobe/WardrobeArt.h"

namespace pofo {
namespace {

// The two shirts that share one object on Pofo say which design or team they put on.
bool ReadShirt(const nlohmann::json& p, WardrobeEntry& e) {
    if (e.info.itemType != ItemType::Shirt) return true;
    if (e.info.itemIndex == art::kDesignShirt) {
        // Fetched as raw json so that a missing or mistyped value ends in a refusal and not an
        // exception; 2.5 is refused as well, not rounded.
        const auto d = p.value("shirtDesign", nlohmann::json());
        if (!d.is_number_integer() || d.get<int>() < 0 || d.get<int>() >= art::kShirtDesignCount) return false;
        e.shirtDesign = d.get<int>();
    } else if (e.info.itemIndex == art::kTeamShirt) {
        const auto t = p.value("team", nlohmann::json());
        auto team = t.is_string() ? FutbolTeams::FromEnumName(t.get<std::string>()) : std::nullopt;
        if (!team) return false;
        e.team = int(*team);
    }
    return true;
}

}  // namespace

WardrobeCatalogue WardrobeCatalogue::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    WardrobeCatalogue c;
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    // The false turns parse exceptions off: broken JSON comes back as a discarded value, tested
    // just below together with a file that did not open.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || j.is_discarded() || !j.is_object() || !j.value("items", nlohmann::json()).is_array()) {
        errors.push_back(file + ": needs an object with an items list");
        return c;
    }
    const auto& items = j["items"];
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& p = items[i];
        const std::string where = file + ": items[" + std::to_string(i) + "]";
        if (!p.is_object() || !p.value("itemName", nlohmann::json()).is_string() ||
            !p.value("itemType", nlohmann::json()).is_string() || !p.value("itemIndex", nlohmann::json()).is_number_integer() ||
            !p.value("itemPrice", nlohmann::json()).is_number_integer()) {
            errors.push_back(where + ": needs itemName, itemType, itemIndex and itemPrice (integers)");
            continue;
        }
        WardrobeEntry e;
        e.info.itemName = p["itemName"].get<std::string>();
        e.info.itemPrice = p["itemPrice"].get<int>();
        e.info.itemIndex = p["itemIndex"].get<int>();
        e.levelToUnlock = p.value("levelToUnlock", 0);
        const std::string type = p["itemType"].get<std::string>();
        bool known = false;
        for (ItemType t : {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt})
            if (type == ItemTypeName(t)) e.info.itemType = t, known = true;
        bool twice = false;
        // Compared with accepted entries only, so a refused entry's name stays free for a later
        // one. Names must be unique because the purchase flag is keyed by name: two items sharing
        // one would be bought together.
        for (const auto& o : c.items) twice |= o.info.itemName == e.info.itemName;
        // The order matters: the index limit depends on the slot, so the type must be known first.
        // Only the first failure is reported. Index 6 is refused for a hat, but for a shirt it
        // passes and ReadShirt then asks for the design.
        if (!known) errors.push_back(where + ": unknown itemType '" + type + "'");
        else if (e.info.itemPrice < 0) errors.push_back(where + ": itemPrice must be 0 or more");
        else if (e.info.itemIndex < 0 || e.info.itemIndex >= art::WearableCount(e.info.itemType))
            errors.push_back(where + ": itemIndex outside 0.." + std::to_string(art::WearableCount(e.info.itemType) - 1));
        else if (!ReadShirt(p, e)) errors.push_back(where + ": a printed shirt needs a shirtDesign 0.." +
                                                    std::to_string(art::kShirtDesignCount - 1) + ", a team shirt a team name");
        else if (e.info.itemName.empty() || twice) errors.push_back(where + ": the name is empty or used twice");
        else c.items.push_back(e);
    }
    return c;
}

const WardrobeCatalogue& WardrobeCatalogue::Shipped() {
    // Built on the first call and kept for the whole run, so pointers to its items stay valid.
    static const WardrobeCatalogue c = [] {
        std::vector<std::string> errors;
        WardrobeCatalogue loaded = Load("shop/wardrobe.json", errors);
        for (const auto& e : errors) engine::Log::Error(e);
        return loaded;
    }();
    return c;
}

}  // namespace pofo
