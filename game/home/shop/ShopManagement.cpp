/*
 * Keeps one shop's stock, shows one entry of it and feeds that entry to the pet when its picture
 * is dropped inside the target. Start loads the saved list, registers the shop as live and draws
 * it; from then on, changes to the stock go through AddUnits or ConsumeItem, which refresh the
 * display and save. UpdateUI also rearms the drop listener, so the listener always belongs to the
 * entry on show. `currentItemIndex` and `mouthOpen` are the state that paging, feeding and the
 * mouth calls share.
 */
#include "game/home/shop/ShopManagement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/pet/MouthEmotion.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/DragObject.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

// Uses the live bar once it has started, otherwise the saved value, with 0.6 when nothing is
// saved.
float HungerFill() {
    if (auto* bars = PlayerStatusBars::instance; bars && bars->started()) return bars->hunger();
    return engine::Prefs::GetFloat("Hunger", 0.6f);
}

SoundPlace PlayPetSound(const std::string& name) {
    PlayerSoundBank* bank = PlayerSoundBank::instance();
    return bank ? bank->PlaySound(name + PlayerStateAppereance::GetAudioExtensionsByState()) : SoundPlace{};
}

bool RedName(const std::string& name) {
    return name == "Veneno" || name == "Radioactivo" || name == "Cuadrado" || name == "Skibidi";
}

std::string WithoutCursed(std::string s) {
    // The search restarts from the front after each cut, so pieces that join up are removed too:
    // "CurCursedsed" becomes "Cursed" and then empty.
    for (size_t at; (at = s.find("Cursed")) != std::string::npos;) s.erase(at, 6);
    return s;
}

}  // namespace

void ShopManagement::Start() {
    initialized_ = true;
    items.clear();
    LoadObjects();
    // Registering comes after loading, so units that arrive through AddUnits join the loaded list
    // instead of being replaced by it.
    InventoryText::RegisterLive(shopName, this);
    UpdateUI();
}

void ShopManagement::OnDisable() { SaveObjects(); }

void ShopManagement::OnDestroy() {
    SaveObjects();
    InventoryText::UnregisterLive(shopName, this);
}

void ShopManagement::OnApplicationFocus(bool focused) {
    // An app in the background can be ended without a quit call, so losing focus already saves.
    if (!focused) SaveObjects();
}

void ShopManagement::OnApplicationQuit() { SaveObjects(); }

void ShopManagement::LoadObjects() {
    const std::string key = InventoryText::Key(shopName);
    int skipped = 0;
    auto loaded = InventoryText::Decode(engine::Prefs::GetString(key), &skipped);
    if (!loaded) {
        engine::Log::Error(key + ": the saved inventory is not Base64; starting empty");
        return;
    }
    if (skipped) engine::Log::Warning(key + ": " + std::to_string(skipped) + " unreadable line(s) skipped");
    items = std::move(*loaded);
    // The inner max keeps the upper bound from falling below 0 on an empty list, which std::clamp
    // does not allow. An index of 5 with three entries becomes 2.
    currentItemIndex = std::clamp(currentItemIndex, 0, std::max(0, int(items.size()) - 1));
}

void ShopManagement::SaveObjects() {
    if (!initialized_) return;  // never a list that was not read over the saved one
    engine::Prefs::SetString(InventoryText::Key(shopName), InventoryText::Encode(items));
    engine::Prefs::Save();
}

// The entry returned is a copy; to change the stock, callers go through the index.
std::pair<int, ItemInventory> ShopManagement::IsItemInInventory(const StoreItemInfo& item) const {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].item.IsEqual(item)) return {int(i), items[i]};
    return {-1, {}};
}

// The pointer leads into `items` and must not be kept across a change to the list.
const ItemInventory* ShopManagement::Current() const {
    if (currentItemIndex < 0 || currentItemIndex >= int(items.size())) return nullptr;
    return &items[size_t(currentItemIndex)];
}

void ShopManagement::AddUnits(const StoreItemInfo& item, int quantity) {
    if (quantity <= 0) return;
    auto [index, entry] = IsItemInInventory(item);
    if (index >= 0) {
        items[size_t(index)].amount += quantity;
        // The index moves to the entry that was added to, so the shop shows what has just arrived.
        currentItemIndex = index;
    } else {
        items.push_back({item, quantity});
        currentItemIndex = int(items.size()) - 1;
    }
    UpdateUI();
    SaveObjects();
}

void ShopManagement::AddItem(const StoreItemInfo& item) {
    // Before Start the list is not loaded, so the unit goes into the saved text, where LoadObjects
    // will find it.
    if (!initialized_) return ForceAddItem(item, 1);
    AddUnits(item, 1);
}

void ShopManagement::ForceAddItem(const StoreItemInfo& item, int quantity) {
    InventoryText::ForceAdd(shopName, item, quantity);
}

void ShopManagement::ConsumeItem(const StoreItemInfo& item) {
    auto [index, entry] = IsItemInInventory(item);
    if (index < 0) {
        engine::Log::Error("Item not found in inventory");
    } else {
        // Listeners see the unit before it is gone.
        onFoodConsumed.Invoke(item.itemNutrition);
        // The reference is taken after the listeners have run, since one that adds an item could
        // make the vector move its entries.
        ItemInventory& e = items[size_t(index)];
        e.Consume();
        if (e.amount <= 0) {
            items.erase(items.begin() + index);
            // Using up the last of three entries at index 2 leaves index 1. When the list becomes
            // empty the result is -1, which Current answers with null.
            currentItemIndex = std::min(std::max(currentItemIndex, 0), int(items.size()) - 1);
        }
    }
    UpdateUI();
    SaveObjects();
}

void ShopManagement::TryToConsume(const StoreItemInfo& item) {
    // The limit itself still passes: a fill of 0.925 eats, 0.93 is refused.
    if (rejectIfFull && HungerFill() > kFullHunger) {
        SoundPlace no = PlayPetSound("No");
        if (PlayerEating* eating = PlayerEating::instance())
            eating->Talk(no.source, no.clip, MouthEmotion::Neutral, nullptr, 1.f);
        return;  // the listener stays: the food can be offered again
    }
    // Munch does nothing while the mouth counts as closed, so the flag is set first to make a drop
    // always chew.
    mouthOpen = true;
    Munch();
    // This must come before ConsumeItem, whose UpdateUI attaches the listener for the next entry;
    // clearing afterwards would leave that entry impossible to feed.
    if (dragObject) dragObject->onDragEnd.RemoveAllListeners();
    ConsumeItem(item);
    if (dragObject)
        if (auto* r = engine::ui::RectTransform::Of(dragObject->gameObject())) {
            dragObject->desiredPos = dragObject->ogPos;
            r->SetAnchoredPosition(dragObject->ogPos);
        }
}

void ShopManagement::PreviousItem() {
    // There is no range check here or in NextItem. UpdateUI hides the button at either end, so
    // another caller has to check the range itself.
    --currentItemIndex;
    UpdateUI();
}

void ShopManagement::NextItem() {
    ++currentItemIndex;
    UpdateUI();
}

void ShopManagement::OpenMouth() {
    // The flag turns repeated calls into no-ops, so PlayerEating hears only about real changes.
    if (mouthOpen) return;
    mouthOpen = true;
    if (PlayerEating* eating = PlayerEating::instance()) eating->OpenClose(true);
}

void ShopManagement::CloseMouth() {
    if (!mouthOpen) return;
    mouthOpen = false;
    if (PlayerEating* eating = PlayerEating::instance()) eating->OpenClose(false);
    engine::Log::Info("Closing mouth");
}

void ShopManagement::Munch() {
    if (!mouthOpen) return;
    // The flag drops without OpenClose(false), so a CloseMouth that follows does not cut into the
    // chewing.
    mouthOpen = false;
    if (PlayerEating* eating = PlayerEating::instance()) eating->Munch();
    PlayPetSound("Nom");
}

const engine::Drawing* ShopManagement::GetSprite(const std::string& name) const {
    // Both sides lose "Cursed" before comparing, so "CursedFoodApple" and "FoodApple" find the
    // same picture.
    const std::string wanted = WithoutCursed(name);
    for (const auto& [key, drawing] : foodSprites)
        if (WithoutCursed(key) == wanted) return &drawing;
    return nullptr;
}

void ShopManagement::UpdateUI() {
    if (items.empty()) {
        if (foodAvailable) foodAvailable->SetActive(false);
        if (noFoodAvailable) noFoodAvailable->SetActive(true);
        return;
    }
    if (foodAvailable) foodAvailable->SetActive(true);
    if (noFoodAvailable) noFoodAvailable->SetActive(false);
    // With three entries, index 0 hides the previous button and index 2 hides the next one.
    if (previousItemButton) previousItemButton->SetActive(currentItemIndex > 0);
    if (nextItemButton) nextItemButton->SetActive(currentItemIndex < int(items.size()) - 1);
    const ItemInventory* shown = Current();
    if (!shown) return;  // the hidden paging buttons keep the index in range
    if (foodName) {
        foodName->SetText(shown->item.itemName + " x" + std::to_string(shown->amount));
        foodName->color = RedName(shown->item.itemName) ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (foodImage) {
        if (const engine::Drawing* d = GetSprite(shown->item.itemImageName)) foodImage->SetDrawing(*d);
        else foodImage->ClearSource();
    }
    ListenForDrop(shown->item);
    onUpdatedUI.Invoke();
}

void ShopManagement::ListenForDrop(const StoreItemInfo& shown) {
    if (!dragObject) return;
    // Clearing first keeps a single listener; otherwise each refresh would add one and a single
    // drop would feed several times. It also removes listeners that others put on this event.
    dragObject->onDragEnd.RemoveAllListeners();
    // `shown` is captured as a copy, because the reference passed in leads into `items` and that
    // entry may be erased before the drop.
    dragObject->onDragEnd.AddListener([this, shown] {
        if (dragObject->IsInside()) TryToConsume(shown);
        else CloseMouth();
    });
}

}  // namespace pofo
