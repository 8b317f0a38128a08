/*
 * Turns one wearable's data, its saved purchase flag and the player's level into button states,
 * and turns presses into a purchase or a change of outfit. Refresh runs on enable and every frame
 * and picks either the locked look or UpdateUI. Buying and equipping exclude each other by scene:
 * the handler shows a notice and stops in the wrong one. The gold skin takes a simpler path, a
 * toggle whose state lives in PlayerColor.
 */
#include "game/home/wardrobe/SkinItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/core/PofoLevel.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

void Show(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void SetLabel(engine::ui::Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

// The price is tested first, so a free item counts as owned without a stored flag; the level gate
// is left to IsUnlocked.
bool SkinItemInfo::IsPurchased() const { return itemPrice <= 0 || engine::Prefs::GetInt(GetItemKey(), 0) == 1; }

bool SkinItemInfo::Buy() const {
    if (itemPrice < 0) return true;
    // Payment goes first: a refusal returns before the flag is written, so a failed purchase
    // leaves nothing owned.
    if (!EconomySystem::Buy(itemPrice)) return false;
    engine::Prefs::SetInt(GetItemKey(), 1);
    engine::Prefs::Save();
    return true;
}

bool SkinItem::isStore() { return engine::SceneManager::activeScene().buildIndex() != 0; }

bool SkinItem::IsUnlocked() const {
    // A priced item ignores the level. With price 0 and levelToUnlock 5, a level 4 player gets the
    // locked look and a level 5 player can equip it.
    return itemInfo.itemPrice >= 1 || PofoLevel::GetPlayerLevelInfo().first >= levelToUnlock;
}

bool SkinItem::IsEquipped() const {
    PlayerAccesories* worn = PlayerAccesories::instance();
    const int index = worn ? worn->GetCurrentAccesoryIndex(itemInfo.itemType) : PlayerAccesories::SavedIndex(itemInfo.itemType);
    const bool extra = isEquipExtra ? isEquipExtra() : true;  // always asked
    // Cards that share a slot index, as the printed shirts do, would all look worn by index alone;
    // isEquipExtra lets them be told apart.
    return index == itemInfo.itemIndex && extra;
}

void SkinItem::BuyItem() {
    if (!isStore()) {
        PopUpManager::ShowSimplePopUp("AVISO", "Debes ir a la tienda de ropa para comprar este item", "OK", "Forbidden", false);
        return;
    }
    if (itemInfo.Buy()) UpdateUI();
    else PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
}

void SkinItem::EquipItem() {
    if (isStore()) {
        PopUpManager::ShowSimplePopUp("AVISO", "Debes ir a tu casa para equipar este item", "OK", "Forbidden", false);
        return;
    }
    PlayerAccesories* worn = PlayerAccesories::instance();
    if (!worn) return;
    if (IsEquipped()) {
        worn->SetAccesory(itemInfo.itemType, -1);
    } else {
        // Runs before the slot changes, and only when putting on. Taking off writes -1, which
        // matches no catalogue index.
        if (onEquip) onEquip();
        worn->SetAccesory(itemInfo.itemType, itemInfo.itemIndex);
    }
    worn->Save();  // a crash right after dressing keeps the outfit
    UpdateUI();
}

void SkinItem::Refresh() {
    if (IsUnlocked()) UpdateUI();
    else SetLockedAppereance();
}

void SkinItem::SetLockedAppereance() {
    if (buyButton) buyButton->gameObject().SetActive(false);
    if (equipButton) {
        equipButton->gameObject().SetActive(true);
        equipButton->SetInteractable(false);
    }
    Show(equipPicture, false);
    Show(unequipPicture, false);
    SetLabel(equipButtonText, "NIVEL " + std::to_string(levelToUnlock));
}

void SkinItem::UpdateUI() {
    const bool bought = itemInfo.IsPurchased();
    if (buyButton) buyButton->gameObject().SetActive(!bought);
    if (equipButton) equipButton->gameObject().SetActive(bought);
    if (!bought) return;
    if (isStore()) {
        if (equipButton) equipButton->SetInteractable(false);
        Show(equipPicture, false);
        Show(unequipPicture, false);
        SetLabel(equipButtonText, "COMPRADO");
        if (equipButtonText) equipButtonText->fontSize = equipButtonText->maxSize = 65.f;
        return;
    }
    if (equipButton) equipButton->SetInteractable(true);
    const bool worn = IsEquipped();
    Show(equipPicture, !worn);
    Show(unequipPicture, worn);
    SetLabel(equipButtonText, worn ? "QUITAR" : "EQUIPAR");
}

bool GoldItem::IsEquipped() { return PlayerColor::GetSavedGold(); }

void GoldItem::EquipItem() {
    PlayerColor::SetGold(!PlayerColor::GetSavedGold());
    UpdateUI();
}

void GoldItem::UpdateUI() {
    const bool on = IsEquipped();
    SetLabel(equipButtonText, on ? "QUITAR" : "EQUIPAR");
    Show(equipPicture, !on);
    Show(unequipPicture, on);
}

void GoldItem::Update() {
    // The label doubles as the record of what was last drawn: a redraw happens here only when the
    // gold went off while it still reads QUITAR.
    if (!IsEquipped() && equipButtonText && equipButtonText->text() == "QUITAR") UpdateUI();
}

}  // namespace pofo
