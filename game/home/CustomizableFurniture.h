#pragma once
// A room's pieces of furniture that come in variants: each variant is an object of its own
// whose name carries its catalogue entry, "display name,price,unlock level". A piece shows
// its equipped variant (saved under the piece's name + "Index"), or a preview that is never
// saved; a gold switch gilds every piece.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

struct FurnitureInfo {
    engine::GameObject* gameObject = nullptr;
    std::string displayName;
    int price = 0;
    int level = 0;
    bool valid = false;  // a refused entry is never free: it cannot be bought or equipped

    // The three fields of a variant's name; none (logged) when a field is missing or a number
    // is not a whole non-negative one.
    static std::optional<FurnitureInfo> Parse(const std::string& objectName);
    std::string BoughtKey() const;  // the whole object name + "bought"
    bool IsBought() const;          // free, or bought before
    bool Buy();                     // spends the price; false when the coins do not reach
};

class CustomizableFurniture : public engine::Component {
public:
    std::vector<engine::GameObject*> furnitureParts;  // the variants, scene data
    std::vector<FurnitureInfo> furnitureInfos;        // one per part, built when created
    std::vector<engine::SpriteRenderer*> meshes;
    engine::Vec3 camPos, camRot;
    int activeIndex = 0;

    int currentIndex() const;
    void SetCurrentIndex(int i);
    void ActivatePart(int i);
    void ActivateCurrentPart() { ActivatePart(currentIndex()); }
    void DeactivateAllParts();
    bool IsActiveEquipped() const { return activeIndex == currentIndex(); }
    void GoldMode(bool on);

    void Awake() override;
    void OnEnable() override;
};

class CustomFurnitureRoom : public engine::Component {
public:
    std::vector<CustomizableFurniture*> furniture;

    static bool isGoldMode();
    static void SetGoldMode(bool on);
    void RefreshGoldMode();
    void Start() override { RefreshGoldMode(); }
};

}  // namespace pofo
