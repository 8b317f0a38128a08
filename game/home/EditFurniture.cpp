/*
 * Runs the furniture editor as a small state machine over the current room, the selected piece and
 * that piece's displayed variant. OpenEditMode fixes the room, the Next and Previous methods move
 * the selection or the preview, and RefreshUI redraws the labels and buttons from that state.
 * Previews live only in the piece's activeIndex, so changing piece or closing puts the saved
 * variants back. Buying records ownership, and equipping is a separate step that saves the choice.
 */
#include "game/home/EditFurniture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/CustomizableFurniture.h"
#include "game/home/RoomChanging.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

// Gives null when there is no rig, when the room index is out of range or when the room's marker
// is unset, so callers must check the result.
CustomFurnitureRoom* CurrentFurnitureRoom() {
    RoomChanging* rig = RoomChanging::instance;
    if (!rig || rig->roomIndex < 0 || rig->roomIndex >= rig->roomCount() || !rig->rooms[size_t(rig->roomIndex)]) return nullptr;
    return rig->rooms[size_t(rig->roomIndex)]->GetComponentInChildren<CustomFurnitureRoom>(true);
}

void EditFurniture::Awake() { instance = this; }
void EditFurniture::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The bounds check is the guard the other methods rely on: with no room open or an index outside
// the list they get null and leave the piece alone.
CustomizableFurniture* EditFurniture::selected() const {
    if (!room_ || selected_ < 0 || selected_ >= int(room_->furniture.size())) return nullptr;
    return room_->furniture[size_t(selected_)];
}

bool EditFurniture::OpenEditMode() {
    CustomFurnitureRoom* room = CurrentFurnitureRoom();
    // A room without pieces is refused before any screen is switched, so the player stays in play
    // mode behind the pop-up.
    if (!room || room->furniture.empty()) {
        PopUpManager::ShowSimplePopUp("Sala no personalizable", "Esta sala no tiene muebles personalizables", "Ok", "Forbidden", false);
        return false;
    }
    // Must be set before SelectFurniture, which finds its piece through room_.
    room_ = room;
    if (playMode) playMode->SetActive(false);
    if (pofoAppereance) pofoAppereance->SetActive(false);
    if (editScreen) editScreen->SetActive(true);
    SelectFurniture(0);
    // Setting the stored value again changes no preference; it brings the rooms and the button's
    // label in line with it.
    SetGoldMode(CustomFurnitureRoom::isGoldMode());
    return true;
}

void EditFurniture::RestoreSaved() {
    if (!room_) return;
    for (CustomizableFurniture* piece : room_->furniture) piece->ActivateCurrentPart();
}

void EditFurniture::CloseEditMode() {
    // Has to run while room_ is still set, because RestoreSaved does nothing without a room.
    RestoreSaved();
    if (pofoAppereance) pofoAppereance->SetActive(true);
    if (editScreen) editScreen->SetActive(false);
    if (playMode) playMode->SetActive(true);
    if (CameraModePerspectives::instance) CameraModePerspectives::instance->PlayMode();
    room_ = nullptr;
}

void EditFurniture::SelectFurniture(int i) {
    selected_ = i;
    // Drops the preview on every piece first, so that RefreshUI describes the saved variant of the
    // newly selected one.
    RestoreSaved();
    RefreshUI();
    if (CustomizableFurniture* piece = selected(); piece && CameraModePerspectives::instance)
        CameraModePerspectives::instance->FurnitureEditMode(piece->camPos, piece->camRot);
}

void EditFurniture::NextFurniture() {
    if (!room_ || room_->furniture.empty()) return;
    SelectFurniture((selected_ + 1) % int(room_->furniture.size()));
}

void EditFurniture::PreviousFurniture() {
    if (!room_ || room_->furniture.empty()) return;
    int n = int(room_->furniture.size());
    // Adding n before the remainder keeps it from going negative: with 3 pieces, stepping back
    // from 0 gives (0 - 1 + 3) % 3 = 2.
    SelectFurniture((selected_ - 1 + n) % n);
}

void EditFurniture::NextFurnitureVariant() {
    CustomizableFurniture* piece = selected();
    if (!piece || piece->furnitureParts.empty()) return;
    // Steps from the variant on show, not from the saved one, so repeated presses walk through the
    // list and wrap at its end.
    piece->ActivatePart((piece->activeIndex + 1) % int(piece->furnitureParts.size()));
    RefreshUI();
}

void EditFurniture::PreviousFurnitureVariant() {
    CustomizableFurniture* piece = selected();
    if (!piece || piece->furnitureParts.empty()) return;
    int n = int(piece->furnitureParts.size());
    piece->ActivatePart((piece->activeIndex - 1 + n) % n);
    RefreshUI();
}

void EditFurniture::BuyItem() {
    CustomizableFurniture* piece = selected();
    if (!piece || piece->activeIndex < 0 || piece->activeIndex >= int(piece->furnitureInfos.size())) return;
    // A purchase leaves the saved variant as it was; the refresh swaps the buy button for the
    // equip button.
    if (piece->furnitureInfos[size_t(piece->activeIndex)].Buy()) RefreshUI();
    else PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
}

void EditFurniture::EquipItem() {
    CustomizableFurniture* piece = selected();
    if (!piece || piece->activeIndex < 0 || piece->activeIndex >= int(piece->furnitureInfos.size())) return;
    // Ownership is checked here as well as through the button's visibility, so a direct call
    // cannot save an unbought variant.
    if (!piece->furnitureInfos[size_t(piece->activeIndex)].IsBought()) return;
    piece->SetCurrentIndex(piece->activeIndex);
    RefreshUI();
}

void EditFurniture::SetGoldMode(bool on) {
    CustomFurnitureRoom::SetGoldMode(on);
    // The flag is shared by all rooms, so each room of the rig is refreshed and not just the one
    // being edited.
    if (RoomChanging* rig = RoomChanging::instance)
        for (engine::GameObject* marker : rig->rooms)
            if (auto* room = marker ? marker->GetComponentInChildren<CustomFurnitureRoom>(true) : nullptr) room->RefreshGoldMode();
    if (goldModeText) goldModeText->SetText(on ? "QUITAR" : "ACTIVAR");
}

void EditFurniture::RefreshUI() {
    CustomizableFurniture* piece = selected();
    // With a single piece there is nothing to step to, so the piece buttons are hidden.
    if (diffFurnitureButtons) diffFurnitureButtons->SetActive(room_ && room_->furniture.size() > 1);
    if (pieceText && room_) pieceText->SetText("MUEBLE " + std::to_string(selected_ + 1) + "/" + std::to_string(room_->furniture.size()));
    // The piece counter is already updated here; without a valid variant the name, price and
    // buttons keep their last state.
    if (!piece || piece->activeIndex < 0 || piece->activeIndex >= int(piece->furnitureInfos.size())) return;
    const FurnitureInfo& info = piece->furnitureInfos[size_t(piece->activeIndex)];
    if (nameText) nameText->SetText(info.displayName);
    if (priceText) priceText->SetText(std::to_string(info.price));
    // Buy and equip show in turn, never together. An equipped variant keeps its button visible,
    // but disabled and with a green label.
    bool bought = info.IsBought();
    if (buyButton) buyButton->gameObject().SetActive(!bought);
    if (equipButton) {
        equipButton->gameObject().SetActive(bought);
        bool equipped = piece->IsActiveEquipped();
        equipButton->SetInteractable(!equipped);
        if (equipText) {
            equipText->SetText(equipped ? "EQUIPADO" : "EQUIPAR");
            equipText->color = equipped ? engine::Color{0, 1, 0, 1} : engine::Color{1, 1, 1, 1};
        }
    }
}

}  // namespace pofo
