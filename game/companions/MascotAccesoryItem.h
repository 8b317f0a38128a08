#pragma once
// One accessory offer for the current companion: bought with coins once per companion, then
// worn or taken off.
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

struct MascotAccesoryItemInfo {
    std::string itemName;
    std::string itemCode;  // "buyMasAcs_" + companion asset name + "_" + itemName
    int itemPrice = 0;
    int itemIndex = 0;

    // A negative price is free; else the coins are spent and the purchase stored.
    bool Buy() const;
    void Save() const;
    bool IsPurchased() const;
    bool IsEqual(const std::string& name, int price) const { return name == itemName && price == itemPrice; }
};

class MascotAccesoryItem : public engine::Component {
public:
    int itemIndex = 0;
    engine::ui::Text* itemName = nullptr;
    engine::ui::Text* itemPrice = nullptr;
    engine::ui::Text* equipButtonText = nullptr;
    engine::ui::Image* equipButtonImage = nullptr;
    engine::Color equip, unequip;
    engine::GameObject* buyButton = nullptr;
    engine::GameObject* equipButton = nullptr;
    MascotAccesoryItemInfo itemInfo;

    // "bought", "owned" or "refused".
    const char* BuyItem();
    void EquipItem();
    bool IsEquipped() const;
    void UpdateUI();
    void BuildInfo();

    void OnEnable() override;
    void Update() override;
};

}  // namespace pofo
