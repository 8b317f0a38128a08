/*
 * Finds the current companion from the stored reference and the catalogue, then puts its scale,
 * drawing, look and accessory on the scene objects. The reference is read again on every query,
 * and applied_ only records what was last drawn. SetCurrentPet changes the stored reference alone,
 * so the picture follows only after ApplyPetAppearance or the next OnEnable.
 */
#include "game/companions/PetAppereance.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/PetAccesories.h"
#include "game/companions/PetKeys.h"

namespace pofo {

void PetAppereance::Awake() { instance = this; }
void PetAppereance::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PetAppereance::OnEnable() {
    if (const PetSO* pet = currentPet()) ApplyPetAppearance(*pet, currentSpecie());
}

void PetAppereance::SetCurrentPet(const PetSO& pet, PetSpecie specie) { PetKeys::SetCurrent(specie, pet.assetName); }

const PetSO* PetAppereance::currentPet() const {
    auto ref = PetKeys::ReadCurrent();
    if (!ref) return GetPet(PetSpecie::Cat, "Cat_Tabby");
    // The Cat default covers an absent reference only; a stored one that the catalogue lacks gives
    // nullptr.
    return GetPet(ref->specie, ref->assetName);
}

PetSpecie PetAppereance::currentSpecie() const {
    auto ref = PetKeys::ReadCurrent();
    return ref ? ref->specie : PetSpecie::Cat;
}

bool PetAppereance::isOut() const {
    auto ref = PetKeys::ReadCurrent();
    return ref && GetPet(ref->specie, ref->assetName);
}

bool PetAppereance::petEquipped() { return PetKeys::HasCurrent(); }
void PetAppereance::SetPetEquipped(bool on) {
    if (!on) PetKeys::ClearCurrent();
}

void PetAppereance::ApplyPetAppearance(const PetSO& pet, PetSpecie specie) {
    if (petScaler) petScaler->SetLocalScale({pet.petScale, pet.petScale, 1});
    if (petBodyRend) {
        // A borrowed pointer: the species drawings live as long as the program.
        petBodyRend->drawing = std::shared_ptr<const engine::Drawing>(std::shared_ptr<void>(), &art::PetDrawing(specie));
        art::ApplyPetLook(petBodyRend->material, pet);
    }
    applied_ = pet.assetName;
    if (PetAccesories* acs = gameObject().GetComponentInChildren<PetAccesories>(true)) {
        acs->PlaceFor(specie);
        // This looks up the accessory of the stored current companion, not of pet, so store pet
        // first when its own accessory should show.
        acs->LoadCurrentAccesory();
    }
}

}  // namespace pofo
