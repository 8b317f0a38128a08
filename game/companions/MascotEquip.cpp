/*
 * Shows a companion entry as locked or unlocked and toggles whether that companion is out. On
 * activation Resolve settles petSO and resolved_ first, because the picture, rarity and unlock
 * check all read them. Which companions are unlocked and which one is current is held by PetKeys,
 * not by the entry, so Update can turn this button back to "EQUIPAR" after another entry has been
 * chosen.
 */
#include "game/companions/MascotEquip.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/UiArt.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"
#include "game/home/RoomChanging.h"

namespace pofo {

void MascotEquip::Resolve() {
    resolved_ = true;
    if (isLegendaryGold || isLegendaryDiamond) {
        // Gold wins if both flags are set. The legendary found replaces petSO, so a later
        // activation builds the name from the legendary's own petType, which therefore has to
        // match the base's.
        const std::string name = std::string(isLegendaryGold ? "Pet_Gold_" : "Pet_Diamond_") + std::string(TypeName(petSO.petType));
        const PetCatalogue& cat = PetAppereance::instance ? *PetAppereance::instance->petCategories : PetCatalogue::Shipped();
        if (const PetSO* legend = cat.GetPet(petSpecie, name)) petSO = *legend;
        else resolved_ = false;  // a missing legendary shows locked
    }
    // Checked after the replacement, so it is the legendary's pictures that count, not the base's.
    if (!art::HasPictures(petSO)) resolved_ = false;
}

bool MascotEquip::isUnlocked() const { return resolved_ && PetKeys::IsUnlocked(petSpecie, petSO.assetName); }

bool MascotEquip::isEquipped() const {
    // Species and asset name must both match, so equal asset names in two species stay distinct.
    auto ref = PetKeys::ReadCurrent();
    return ref && ref->specie == petSpecie && ref->assetName == petSO.assetName;
}

void MascotEquip::SetPetCategory() {
    if (!petCategory) return;
    auto [text, color] = OpenLootbox::CategoryLabel(petSO.petCategory);
    petCategory->SetText(text);
    petCategory->color = color;
}

void MascotEquip::OnEnable() {
    Resolve();
    SetPetCategory();
    if (petPreview && resolved_) petPreview->SetDrawing(art::PetPreview(petSpecie, petSO));
    if (isUnlocked()) UnlockedView();
    else LockedView();
}

void MascotEquip::Update() {
    if (isUnlocked()) SetEquippedView();
}

void MascotEquip::UnlockedView() {
    if (petPreview) petPreview->color = engine::Color{1, 1, 1, 1};
    if (petName) petName->SetText(petSO.petName);
    SetEquippedView();
}

void MascotEquip::LockedView() {
    if (equipButton) equipButton->SetActive(false);
    if (petPreview) petPreview->color = engine::Color{0, 0, 0, 1};
    if (petName) petName->SetText(kLockedName);
}

void MascotEquip::SetEquippedView() {
    if (equipButton) equipButton->SetActive(true);
    const bool on = isEquipped();
    if (equipButtonImage) equipButtonImage->material().SetColor(art::kUiColor, on ? unequipButtonBg : equipButtonBg);
    if (equipText) equipText->SetText(on ? "QUITAR" : "EQUIPAR");
}

void MascotEquip::ButtonAction() {
    if (!isUnlocked()) return;
    PetFollowPlayer* follower = PetFollowPlayer::instance;
    if (isEquipped()) {
        PetAppereance::SetPetEquipped(false);
        if (follower) follower->gameObject().SetActive(false);
        SetEquippedView();
        return;
    }
    // Stored before the follower is activated, since activation applies the look. A follower that
    // is already active gets no activation and is handed the look directly.
    PetKeys::SetCurrent(petSpecie, petSO.assetName);
    if (follower) {
        if (follower->gameObject().activeSelf()) {
            if (PetAppereance* look = PetAppereance::instance) look->ApplyPetAppearance(petSO, petSpecie);
        } else {
            follower->gameObject().SetActive(true);  // its activation applies the look
            // While hidden, the follower may have been left in another room, so it is placed where
            // the player is now; without a RoomChanging its own last room serves.
            const int room = RoomChanging::instance ? RoomChanging::instance->GetCurrentRoomIndex() : follower->currentPos;
            follower->InstantPosition(room, true);
        }
    }
    SetEquippedView();
}

}  // namespace pofo
