#pragma once
// One wearable of the wardrobe: bought once in the clothing shop (a flag under
// "purchased" + its name), put on and taken off only at home (scene 0). Its buttons follow
// its state every frame, so a level-up or a purchase shows at once.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/home/wardrobe/PlayerAccesories.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace pofo {

struct SkinItemInfo {
    std::string itemName;
    ItemType itemType = ItemType::Accessory;
    int itemPrice = 0;
    int itemIndex = 0;

    std::string GetItemKey() const { return "purchased" + itemName; }
    bool IsPurchased() const;
    // Spends the price (a negative one: free, nothing stored) and stores the flag.
    bool Buy() const;
    bool IsEqual(const SkinItemInfo& o) const { return itemName == o.itemName && itemPrice == o.itemPrice; }
};

class SkinItem : public engine::Component {
public:
    // Scene data.
    int levelToUnlock = 0;
    SkinItemInfo itemInfo;
    engine::ui::Text* equipButtonText = nullptr;
    engine::GameObject* equipPicture = nullptr;    // shown while it can be put on
    engine::GameObject* unequipPicture = nullptr;  // shown while it is worn
    engine::ui::Button* buyButton = nullptr;
    engine::ui::Button* equipButton = nullptr;
    std::function<void()> onEquip;
    std::function<bool()> isEquipExtra;

    // Outside the house (the clothing shop).
    static bool isStore();
    bool IsUnlocked() const;
    bool IsEquipped() const;
    void BuyItem();
    void EquipItem();
    void UpdateUI();
    void SetLockedAppereance();

    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

// The gold skin toggle beside the wearables.
class GoldItem : public engine::Component {
public:
    engine::ui::Text* equipButtonText = nullptr;
    engine::GameObject* equipPicture = nullptr;
    engine::GameObject* unequipPicture = nullptr;
    engine::ui::Button* equipButton = nullptr;

    static bool IsEquipped();
    void EquipItem();
    void UpdateUI();
    void OnEnable() override { UpdateUI(); }
    void Update() override;
};

}  // namespace pofo
