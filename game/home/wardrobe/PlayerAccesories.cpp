/*
 * Keeps what is worn as the active flags of the scene objects, with no separate index to fall out
 * of step. SetAccesory switches the flags and GetCurrentAccesoryIndex reads them back.
 * FormatCurrentItems and DecodeCurrentItems convert them to and from the saved text, which Awake
 * loads and Save writes. SavedIndex parses the same text without a live component.
 */
#include "game/home/wardrobe/PlayerAccesories.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/core/Extensions.h"
#include "game/core/TextFields.h"

namespace pofo {
namespace {

// Compares against ItemTypeName, so reading and writing share one set of names. On failure the
// output is left unset.
bool ParseType(std::string_view name, ItemType& out) {
    for (ItemType t : {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt})
        if (name == ItemTypeName(t)) {
            out = t;
            return true;
        }
    return false;
}

}  // namespace

const char* ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Accessory: return "Accessory";
        case ItemType::Face: return "Face";
        case ItemType::Hat: return "Hat";
        case ItemType::Shirt: return "Shirt";
    }
    return "Accessory";
}

void PlayerAccesories::Awake() {
    instance_ = this;
    if (engine::Prefs::HasKey(kKey)) DecodeCurrentItems(engine::Prefs::GetString(kKey));
}

void PlayerAccesories::OnDestroy() {
    // Clears the reference only if it still points here, so a newer instance stays registered.
    if (instance_.get() == this) instance_ = nullptr;
}

void PlayerAccesories::SetAccesory(ItemType type, int index) {
    for (auto& slot : accesories) {
        if (slot.itemType != type) continue;
        // Everything in the slot is hidden first, so -1, an index past the end or a null entry
        // leaves the slot bare.
        for (auto* o : slot.accesories)
            if (o) o->SetActive(false);
        if (index >= 0 && index < int(slot.accesories.size()) && slot.accesories[size_t(index)])
            slot.accesories[size_t(index)]->SetActive(true);
    }
}

int PlayerAccesories::GetCurrentAccesoryIndex(ItemType type) const {
    for (const auto& slot : accesories) {
        if (slot.itemType != type) continue;
        for (size_t i = 0; i < slot.accesories.size(); ++i)
            if (slot.accesories[i] && slot.accesories[i]->activeSelf()) return int(i);
    }
    return -1;
}

std::string PlayerAccesories::FormatCurrentItems() const {
    std::string out;
    // A slot wearing its third hat gives "Hat:2", and a bare shirt slot gives "Shirt:-1".
    for (const auto& slot : accesories)
        out += std::string(ItemTypeName(slot.itemType)) + ":" + std::to_string(GetCurrentAccesoryIndex(slot.itemType)) + "\n";
    return out;
}

void PlayerAccesories::DecodeCurrentItems(const std::string& text) {
    for (std::string_view line : SplitFields(text, '\n')) {
        if (line.size() <= 2) continue;
        const auto parts = SplitFields(line, ':');
        ItemType type;
        auto index = parts.size() == 2 ? Extensions::ToInt(parts[1]) : std::nullopt;
        if (!index || !ParseType(parts[0], type)) continue;  // a line that cannot be read is skipped
        SetAccesory(type, *index);
    }
}

void PlayerAccesories::Save() const {
    engine::Prefs::SetString(kKey, FormatCurrentItems());
    engine::Prefs::Save();
}

int PlayerAccesories::SavedIndex(ItemType type) {
    // Held in a local because the line views point into this string.
    const std::string saved = engine::Prefs::GetString(kKey);
    for (std::string_view line : SplitFields(saved, '\n')) {
        const auto parts = SplitFields(line, ':');
        ItemType t;
        if (parts.size() != 2 || !ParseType(parts[0], t) || t != type) continue;
        // The first readable line for the type wins here, while DecodeCurrentItems applies
        // repeated lines in turn and ends on the last.
        if (auto i = Extensions::ToInt(parts[1])) return *i;
    }
    return -1;
}

}  // namespace pofo
