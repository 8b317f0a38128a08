#pragma once
// The furniture editor: it steps through the room's customizable pieces and their variants,
// previews a variant without saving it, buys and equips, and switches the furniture's gold.
// The camera looks at the selected piece; leaving restores every piece's saved variant.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

class CustomFurnitureRoom;
class CustomizableFurniture;

class EditFurniture : public engine::Component {
public:
    static inline EditFurniture* instance = nullptr;

    engine::GameObject* playMode = nullptr;
    engine::GameObject* pofoAppereance = nullptr;
    engine::GameObject* editScreen = nullptr;  // this component's own screen object
    engine::GameObject* diffFurnitureButtons = nullptr;
    engine::ui::Text* nameText = nullptr;
    engine::ui::Text* priceText = nullptr;
    engine::ui::Text* pieceText = nullptr;  // "MUEBLE 2/3" on the pieces' row
    engine::ui::Button* buyButton = nullptr;
    engine::ui::Button* equipButton = nullptr;
    engine::ui::Text* equipText = nullptr;
    engine::ui::Text* goldModeText = nullptr;

    bool OpenEditMode();
    void CloseEditMode();
    void SelectFurniture(int i);
    void NextFurniture();
    void PreviousFurniture();
    void NextFurnitureVariant();
    void PreviousFurnitureVariant();
    void BuyItem();
    void EquipItem();
    void SetGoldMode(bool on);
    void RefreshUI();
    CustomizableFurniture* selected() const;

    void Awake() override;
    void OnDestroy() override;

private:
    void RestoreSaved();
    CustomFurnitureRoom* room_ = nullptr;
    int selected_ = 0;
};

// The room's customizable furniture, by the rig's room markers.
CustomFurnitureRoom* CurrentFurnitureRoom();

}  // namespace pofo
