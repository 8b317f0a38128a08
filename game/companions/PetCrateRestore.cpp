/*
 * Puts a crate back by reading the pending key once in Start and, if it holds a species, dropping
 * the crate before closing the shop.
 */
#include "game/companions/PetCrateRestore.h"

#include "engine/core/Log.h"
#include "game/companions/DisableMascotStoreButton.h"
#include "game/companions/MascotLootboxCrate.h"
#include "game/companions/PetKeys.h"

namespace pofo {

void PetCrateRestore::Start() {
    auto specie = PetKeys::PendingCrate();
    if (!specie) return;
    engine::Log::Info("An unclaimed " + std::string(SpecieName(*specie)) + " crate is back in the room");
    MascotLootboxCrate::DropNearCompanion(*specie, false);
    // The button's instance may be null, and then only the crate returns.
    if (DisableMascotStoreButton::instance) DisableMascotStoreButton::instance->DisableButton();
}

}  // namespace pofo
