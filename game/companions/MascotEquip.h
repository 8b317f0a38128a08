#pragma once
// One entry of the companion collection: its picture and rarity, "??????" as a black
// silhouette while locked, and a button to send it out or put it away.
#include <string>

#include "engine/core/Component.h"
#include "game/companions/PetSO.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace pofo {

class MascotEquip : public engine::Component {
public:
    static constexpr const char* kLockedName = "??????";

    PetSO petSO;  // the companion, or a legendary entry's base
    bool isLegendaryGold = false;
    bool isLegendaryDiamond = false;
    PetSpecie petSpecie = PetSpecie::Cat;
    engine::ui::Text* petName = nullptr;
    engine::ui::Text* petCategory = nullptr;
    engine::ui::Text* equipText = nullptr;
    engine::ui::Image* petPreview = nullptr;
    engine::GameObject* equipButton = nullptr;
    engine::ui::Image* equipButtonImage = nullptr;
    engine::Color equipButtonBg, unequipButtonBg;

    bool isUnlocked() const;
    bool isEquipped() const;
    // False when the entry's companion, its skin or its picture is missing: shown locked.
    bool resolved() const { return resolved_; }
    void SetPetCategory();
    void UnlockedView();
    void LockedView();
    void SetEquippedView();
    void ButtonAction();

    void OnEnable() override;
    void Update() override;

private:
    void Resolve();
    bool resolved_ = true;
};

}  // namespace pofo
