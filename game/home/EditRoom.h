#pragma once
// The surface editor's screen: the room's three looks as previews, one list of offers per
// kind (floor, wall, ceiling), and the gold switch ("ACTIVAR" / "QUITAR"). The camera pulls
// back to the room-edit view while it is open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Drawing.h"
#include "game/home/RoomWallUpdater.h"

namespace engine {
class GameObject;
class Material;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

class EditRoom : public engine::Component {
public:
    static inline EditRoom* instance = nullptr;

    engine::ui::Image* floorPreview = nullptr;
    engine::ui::Image* wallPreview = nullptr;
    engine::ui::Image* ceilingPreview = nullptr;
    engine::GameObject* floorShop = nullptr;
    engine::GameObject* wallShop = nullptr;
    engine::GameObject* ceilingShop = nullptr;
    engine::GameObject* previewPanel = nullptr;
    engine::ui::Text* goldModeEquippedText = nullptr;

    void OpenShop(int n);
    void CloseShop();
    void RefreshImages();
    void RefreshGoldMode();
    void SetGoldMode(bool on);
    void ToggleGoldMode() { SetGoldMode(!RoomWallUpdater::IsGoldMode()); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};

// One look offered in a list: its price, the swatch, and the buy and equip buttons.
class RoomEditItem : public engine::Component {
public:
    ShopType shopType = ShopType::Floor;
    std::string textureName;
    int price = 0;
    engine::ui::Button* buyButton = nullptr;
    engine::ui::Button* equipButton = nullptr;
    engine::ui::Image* equipPicture = nullptr;  // the equip button's picture, hidden once equipped

    std::string GetItemKey() const;
    bool IsPurchased() const;
    bool IsEquipped() const;
    void BuyItem();
    void EquipItem();
    void UpdateUI();

    void Update() override { UpdateUI(); }
};

// Sets a swatch material to show look `index` of `kind` (for the previews and offers).
void SetSwatch(engine::Material& m, ShopType kind, int index);
const engine::Drawing& SurfaceSwatch();

}  // namespace pofo
