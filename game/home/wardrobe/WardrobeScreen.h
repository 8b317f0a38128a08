#pragma once
// The wardrobe: tabs of wearables (accessories, faces, hats, shirts) and the gold skin. At
// home it dresses Pofo; in the clothing shop it sells. Also the wearables on Pofo itself.
#include "engine/core/Component.h"

namespace pofo {
// A screen opened from the house's buttons lies over whatever was built after it.
class RaiseOnEnable : public engine::Component {
public:
    void OnEnable() override;
};

// The build index of the clothing shop scene.
inline constexpr int kClothingShopScene = 17;  // where the city map sends the player

// The panel under `canvas` ("Wardrobe"), hidden unless `open`.
engine::GameObject& BuildWardrobeScreen(engine::GameObject& canvas, bool open);
// Pofo's slots (six pictures each) and its colour looks, on the pet named "Pofo".
void DressPofo(engine::GameObject& pofo);

}  // namespace pofo
