/*
 * Reads each variant's catalogue entry from its object name, keeps purchases and equipped choices
 * in Prefs, and shows one variant of a piece at a time. Awake builds the entries, and OnEnable
 * then shows the saved choice. ActivatePart changes the display alone, while SetCurrentIndex also
 * saves, and that difference is what makes previews possible. Gold is one saved flag for all
 * rooms, which each room has to apply to its own pieces.
 */
#include "game/home/CustomizableFurniture.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/core/EconomySystem.h"
#include "game/home/HouseRoomArt.h"

namespace pofo {

namespace {
// Trims spaces and accepts digits alone: " 250 " gives 250, while "-5", "1.5" and a blank field
// give none.
std::optional<int> WholeNumber(const std::string& text) {
    size_t a = text.find_first_not_of(' '), b = text.find_last_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    std::string t = text.substr(a, b - a + 1);
    // Nine digits at most keep the value under the int limit, so stoi cannot throw for range.
    if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); })) return std::nullopt;
    return std::stoi(t);
}
}  // namespace

std::optional<FurnitureInfo> FurnitureInfo::Parse(const std::string& name) {
    size_t c1 = name.find(','), c2 = c1 == std::string::npos ? c1 : name.find(',', c1 + 1);
    // Exactly two commas are required, so a display name cannot contain one.
    if (c2 == std::string::npos || name.find(',', c2 + 1) != std::string::npos) {
        engine::Log::Error("Furniture variant '" + name + "' needs three fields: name,price,level; refused");
        return std::nullopt;
    }
    auto price = WholeNumber(name.substr(c1 + 1, c2 - c1 - 1)), level = WholeNumber(name.substr(c2 + 1));
    if (c1 == 0 || !price || !level) {
        engine::Log::Error("Furniture variant '" + name + "' needs a name and a whole, non-negative price and level; refused");
        return std::nullopt;
    }
    FurnitureInfo info;
    info.displayName = name.substr(0, c1);
    info.price = *price;
    info.level = *level;
    info.valid = true;
    return info;
}

std::string FurnitureInfo::BoughtKey() const { return (gameObject ? gameObject->name() : displayName) + "bought"; }
bool FurnitureInfo::IsBought() const { return valid && (price == 0 || engine::Prefs::GetInt(BoughtKey(), 0) == 1); }

bool FurnitureInfo::Buy() {
    // The order matters: a refused entry is turned away before any coins are spent, and the
    // purchase is recorded after the payment succeeds.
    if (!valid || !EconomySystem::Buy(price)) return false;
    engine::Prefs::SetInt(BoughtKey(), 1);
    return true;
}

void CustomizableFurniture::Awake() {
    furnitureInfos.clear();
    meshes.clear();
    for (engine::GameObject* part : furnitureParts) {
        // A refused name still gets a default, invalid entry, so that furnitureInfos[i] keeps
        // describing furnitureParts[i].
        FurnitureInfo info = FurnitureInfo::Parse(part->name()).value_or(FurnitureInfo{});
        info.gameObject = part;
        furnitureInfos.push_back(info);
    }
    meshes = gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void CustomizableFurniture::OnEnable() { ActivateCurrentPart(); }

int CustomizableFurniture::currentIndex() const {
    int i = engine::Prefs::GetInt(gameObject().name() + "Index", 0);
    // A saved index that no longer fits the list falls back to the first variant.
    return i >= 0 && i < int(furnitureParts.size()) ? i : 0;
}

void CustomizableFurniture::SetCurrentIndex(int i) {
    engine::Prefs::SetInt(gameObject().name() + "Index", i);
    ActivatePart(i);
}

void CustomizableFurniture::ActivatePart(int i) {
    activeIndex = i;
    // An index outside the list hides every variant.
    for (size_t k = 0; k < furnitureParts.size(); ++k) furnitureParts[k]->SetActive(int(k) == i);
}

void CustomizableFurniture::DeactivateAllParts() {
    for (engine::GameObject* part : furnitureParts) part->SetActive(false);
}

void CustomizableFurniture::GoldMode(bool on) {
    for (engine::SpriteRenderer* m : meshes) {
        std::string name = m->gameObject().name();
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        // Renderers with "wall" anywhere in their name, in either case, are left out of the
        // gilding.
        if (name.find("wall") != std::string::npos) continue;
        if (on) m->material.EnableKeyword(art::kRoomGold);
        else m->material.DisableKeyword(art::kRoomGold);
    }
}

bool CustomFurnitureRoom::isGoldMode() { return engine::Prefs::GetInt("FurnitureGoldMode", 0) == 1; }
// This just stores the flag; nothing changes on screen until RefreshGoldMode runs.
void CustomFurnitureRoom::SetGoldMode(bool on) { engine::Prefs::SetInt("FurnitureGoldMode", on ? 1 : 0); }

void CustomFurnitureRoom::RefreshGoldMode() {
    for (CustomizableFurniture* piece : furniture) piece->GoldMode(isGoldMode());
}

}  // namespace pofo
