#pragma once
// One shop's counted inventory (the kitchen's food, the laboratory's potions): loaded when
// the shop starts, paged one entry at a time, fed to Pofo by dragging the shown entry's
// picture onto its mouth. Until it has loaded, items go to the saved text and nothing is
// ever saved from here, so a short list never replaces the stored one.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Drawing.h"
#include "game/core/InventoryText.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class DragObject;

class ShopManagement : public engine::Component, public LiveInventory {
public:
    // Scene data.
    std::string shopName;
    engine::GameObject* foodAvailable = nullptr;
    engine::GameObject* noFoodAvailable = nullptr;
    engine::GameObject* previousItemButton = nullptr;
    engine::GameObject* nextItemButton = nullptr;
    DragObject* dragObject = nullptr;
    engine::ui::Image* foodImage = nullptr;
    engine::ui::Text* foodName = nullptr;
    std::map<std::string, engine::Drawing> foodSprites;  // by picture name
    bool rejectIfFull = false;

    engine::Event<float> onFoodConsumed;
    engine::Event<> onUpdatedUI;

    std::vector<ItemInventory> items;
    int currentItemIndex = 0;
    bool mouthOpen = false;

    static constexpr float kFullHunger = 0.925f;

    void AddItem(const StoreItemInfo& item);
    // Into the saved text (the shop has not loaded yet).
    void ForceAddItem(const StoreItemInfo& item, int quantity);
    void ConsumeItem(const StoreItemInfo& item);
    void TryToConsume(const StoreItemInfo& item);
    // (index, entry); (-1, empty) when absent.
    std::pair<int, ItemInventory> IsItemInInventory(const StoreItemInfo& item) const;
    void PreviousItem();
    void NextItem();
    void OpenMouth();
    void CloseMouth();
    void Munch();
    int GetCurrentItemIndex() const { return currentItemIndex; }
    bool IsInit() const { return initialized_; }
    const engine::Drawing* GetSprite(const std::string& name) const;
    void UpdateUI();
    void LoadObjects();
    void SaveObjects();
    // The shown entry, or null.
    const ItemInventory* Current() const;

    void AddUnits(const StoreItemInfo& item, int quantity) override;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    void ListenForDrop(const StoreItemInfo& shown);
    bool initialized_ = false;
};

}  // namespace pofo
