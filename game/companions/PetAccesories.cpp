/*
 * Shows one of the companion's accessory objects and saves the choice under the current
 * companion's asset name. SetAccesory does both steps, and loading or decoding a stored value goes
 * through it, so each of those also writes its result back. The current companion comes from
 * PetAppereance::instance; with none, objects are still switched but nothing is saved.
 */
#include "game/companions/PetAccesories.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetKeys.h"

namespace pofo {

namespace {
std::string CurrentAsset() {
    if (PetAppereance* look = PetAppereance::instance)
        if (const PetSO* pet = look->currentPet()) return pet->assetName;
    return {};
}
}  // namespace

void PetAccesories::Awake() { instance = this; }
void PetAccesories::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PetAccesories::SetAccesory(int i) {
    const std::string asset = CurrentAsset();
    if (!asset.empty()) engine::Prefs::SetString(PetKeys::AccessoryKey(asset), std::to_string(i));
    // A null slot is skipped but keeps its index, so stored numbers still point at the same
    // objects.
    for (size_t k = 0; k < accesories.size(); ++k)
        if (accesories[k]) accesories[k]->SetActive(int(k) == i);
}

void PetAccesories::LoadCurrentAccesory() { SetAccesory(PetKeys::ReadAccessory(CurrentAsset())); }

int PetAccesories::GetCurrentAccesoryIndex() const {
    for (size_t k = 0; k < accesories.size(); ++k)
        if (accesories[k] && accesories[k]->activeSelf()) return int(k);
    return -1;
}

void PetAccesories::DecodeCurrentItems(const std::string& text) {
    int v = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number: "2" gives 2, while "2x" or an empty text gives -1, which
    // hides every accessory and stores -1.
    SetAccesory(ec == std::errc() && end == text.data() + text.size() ? v : -1);
}

void PetAccesories::PlaceFor(PetSpecie specie) {
    // The body's 256-unit design box spans the companion's drawing, feet at y = 0.
    constexpr float kUnit = art::kPetWorldSize / 256.f;
    for (size_t k = 0; k < accesories.size(); ++k) {
        if (!accesories[k]) continue;
        art::AccessorySpot spot = art::AccessoryPlace(specie, int(k));
        // Design y grows downwards, so it is flipped: a centre at (128, 256) lands on the origin,
        // at the feet.
        accesories[k]->transform().SetLocalPosition({(spot.center.x - 128) * kUnit, (256 - spot.center.y) * kUnit, 0});
        if (auto* sr = accesories[k]->GetComponent<engine::SpriteRenderer>()) sr->size = {spot.width * kUnit, spot.width * kUnit};
    }
}

}  // namespace pofo
