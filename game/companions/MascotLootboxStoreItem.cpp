#include "game/companions/MascotLootboxStoreItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/companions/DisableMascotStoreButton.h"
#include "game/companions/MascotLootboxCrate.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"
#include "game/core/EconomySystem.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

bool MascotLootboxStoreItem::Offerable() const {
    const PetCatalogue& cat = PetAppereance::instance ? *PetAppereance::instance->petCategories : PetCatalogue::Shipped();
    return OpenLootbox::CanOpen(cat, petSpecie);
}

const char* MascotLootboxStoreItem::BuyItem() {
    // Checked before any coin is taken: a crate that cannot be drawn is not sold.
    if (!Offerable()) {
        engine::Log::Warning("The " + std::string(SpecieName(petSpecie)) + " crate cannot be drawn; not sold");
        return "disabled";
    }
    if (DisableMascotStoreButton::instance && DisableMascotStoreButton::instance->disabled()) return "disabled";
    if (!EconomySystem::Buy(itemPrice)) {
        PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
        return "refused";
    }
    ItemBought();
    return "bought";
}

void MascotLootboxStoreItem::ItemBought() {
    // Kept until claimed, so that a quit before the reveal loses neither the coins nor the crate.
    PetKeys::SetPendingCrate(petSpecie);
    PetAppereance::SetPetEquipped(false);
    MascotLootboxCrate::DropNearCompanion(petSpecie, true);
    if (DisableMascotStoreButton::instance) DisableMascotStoreButton::instance->DisableButton();
    if (storePanel) storePanel->SetActive(false);
}

}  // namespace pofo
