/*
 * Shows an accessory offer and carries out its purchase and wearing. OnEnable reads the name and
 * price labels into itemInfo and the other methods work from that copy, so the labels must be
 * filled in before activation. Ownership lives in Prefs under a key that includes the current
 * companion, while the worn index lives in PetAccesories. Update refreshes the buttons so that a
 * change made through another offer shows here too.
 */
#include "game/companions/MascotAccesoryItem.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/UiArt.h"
#include "game/companions/PetAccesories.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetKeys.h"
#include "game/core/EconomySystem.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

bool MascotAccesoryItemInfo::Buy() const {
    if (itemPrice < 0) return true;
    // The coins go first; a refused payment returns before anything is stored.
    if (!EconomySystem::Buy(itemPrice)) return false;
    Save();
    return true;
}

void MascotAccesoryItemInfo::Save() const {
    engine::Prefs::SetInt(itemCode, 1);
    engine::Prefs::Save();
}

bool MascotAccesoryItemInfo::IsPurchased() const { return itemPrice <= 0 || engine::Prefs::GetInt(itemCode, 0) == 1; }

void MascotAccesoryItem::BuildInfo() {
    itemInfo.itemName = itemName ? itemName->text() : "";
    int price = 0;
    if (itemPrice) {
        const std::string& t = itemPrice->text();
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), price);
        // The whole text must be a number: "250" gives 250, while "250 c", an empty text or an
        // overflowing value gives 0, which UpdateUI shows as ready to equip.
        if (ec != std::errc() || end != t.data() + t.size()) price = 0;
    }
    itemInfo.itemPrice = price;
    itemInfo.itemIndex = itemIndex;
    std::string asset;
    if (PetAppereance* look = PetAppereance::instance)
        if (const PetSO* pet = look->currentPet()) asset = pet->assetName;
    itemInfo.itemCode = PetKeys::BoughtAccessoryKey(asset, itemInfo.itemName);
}

void MascotAccesoryItem::OnEnable() {
    BuildInfo();
    UpdateUI();
}

void MascotAccesoryItem::Update() { UpdateUI(); }

bool MascotAccesoryItem::IsEquipped() const {
    return PetAccesories::instance && PetAccesories::instance->GetCurrentAccesoryIndex() == itemInfo.itemIndex;
}

void MascotAccesoryItem::UpdateUI() {
    const bool buyable = itemInfo.itemPrice > 0 && engine::Prefs::GetInt(itemInfo.itemCode, 0) != 1;
    if (buyButton) buyButton->SetActive(buyable);
    if (equipButton) equipButton->SetActive(!buyable);
    if (!buyable) {
        const bool worn = IsEquipped();
        if (equipButtonText) equipButtonText->SetText(worn ? "QUITAR" : "EQUIPAR");
        if (equipButtonImage) equipButtonImage->material().SetColor(art::kUiColor, worn ? unequip : equip);
    }
}

const char* MascotAccesoryItem::BuyItem() {
    // A price of 0 reports "owned"; a negative one passes on to Buy, which succeeds without
    // charging or storing.
    if (itemInfo.IsPurchased() && itemInfo.itemPrice >= 0) return "owned";
    if (!itemInfo.Buy()) {
        PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
        return "refused";
    }
    UpdateUI();
    return "bought";
}

void MascotAccesoryItem::EquipItem() {
    // Acts as a toggle: for the accessory already worn, -1 is passed in place of an index.
    if (PetAccesories* acs = PetAccesories::instance) acs->SetAccesory(IsEquipped() ? -1 : itemInfo.itemIndex);
    UpdateUI();
}

}  // namespace pofo
