/*
 * Builds the key strings and passes them to Prefs, which holds all the state. Writers use the
 * species number, and readers check what they find, giving nullopt or -1 for a value they can't
 * parse. The pending-crate calls also save at once, while the unlock and current-companion writes
 * don't call Prefs::Save themselves.
 */
#include "game/companions/PetKeys.h"

#include <charconv>

#include "engine/store/Prefs.h"

namespace pofo {

using engine::Prefs;

namespace {
std::string Number(PetSpecie s) { return std::to_string(int32_t(s)); }

// from_chars stops at the first character that is no digit, so the end check is what turns "3x"
// into nullopt instead of 3.
std::optional<int> StrictInt(std::string_view text) {
    int v = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}
}  // namespace

std::string PetKeys::UnlockKey(PetSpecie specie, std::string_view assetName) {
    return "petUnlocked_" + Number(specie) + "_" + std::string(assetName);
}

bool PetKeys::IsUnlocked(PetSpecie specie, std::string_view assetName) {
    return Prefs::HasKey(UnlockKey(specie, assetName)) ||
           Prefs::HasKey("petUnlocked_" + std::string(SpecieName(specie)) + "_" + std::string(assetName));
}

void PetKeys::Unlock(PetSpecie specie, std::string_view assetName) { Prefs::SetInt(UnlockKey(specie, assetName), 1); }

std::string PetKeys::CurrentValue(PetSpecie specie, std::string_view assetName) {
    return Number(specie) + "_" + std::string(assetName);
}

void PetKeys::SetCurrent(PetSpecie specie, std::string_view assetName) {
    Prefs::SetString("currentPet", CurrentValue(specie, assetName));
}

std::optional<PetRef> PetKeys::ParseCurrent(std::string_view value) {
    // Cuts at the first underscore only, because asset names contain them too: "0_Cat_Tabby" gives
    // Cat and "Cat_Tabby".
    size_t cut = value.find('_');
    if (cut == std::string_view::npos || cut + 1 >= value.size()) return std::nullopt;
    auto specie = SpecieFromText(value.substr(0, cut));
    if (!specie) return std::nullopt;
    return PetRef{*specie, std::string(value.substr(cut + 1))};
}

std::optional<PetRef> PetKeys::ReadCurrent() {
    if (!Prefs::HasKey("currentPet")) return std::nullopt;
    return ParseCurrent(Prefs::GetString("currentPet"));
}

void PetKeys::ClearCurrent() { Prefs::DeleteKey("currentPet"); }

std::string PetKeys::AccessoryKey(std::string_view assetName) { return "PetAcs_" + std::string(assetName); }

int PetKeys::ReadAccessory(std::string_view assetName) {
    const std::string key = AccessoryKey(assetName);
    if (!Prefs::HasKey(key)) return -1;
    // An empty or non-numeric value reads as -1, the same as a missing key.
    return StrictInt(Prefs::GetString(key)).value_or(-1);
}

std::string PetKeys::BoughtAccessoryKey(std::string_view assetName, std::string_view accessoryName) {
    return "buyMasAcs_" + std::string(assetName) + "_" + std::string(accessoryName);
}

std::optional<PetSpecie> PetKeys::PendingCrate() {
    if (!Prefs::HasKey(kPendingCrate)) return std::nullopt;
    int v = Prefs::GetInt(kPendingCrate, -1);
    // Checked before the cast, so a stored 5 gives nullopt and not a species outside the
    // enumeration.
    if (v < 0 || v >= kPetSpecieCount) return std::nullopt;
    return PetSpecie(v);
}

void PetKeys::SetPendingCrate(PetSpecie specie) {
    Prefs::SetInt(kPendingCrate, int32_t(specie));
    Prefs::Save();
}

void PetKeys::ClearPendingCrate() {
    Prefs::DeleteKey(kPendingCrate);
    Prefs::Save();
}

}  // namespace pofo
