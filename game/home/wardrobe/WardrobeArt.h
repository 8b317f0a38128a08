#pragma once
// Pictures of the wearables, six of each slot, drawn to sit on Pofo and as shop icons. The
// shirt slot also holds the printed shirt and the football shirt, each one object on Pofo
// whose picture follows its saved design or team.
#include "engine/render/Drawing.h"
#include "game/home/wardrobe/PlayerAccesories.h"

namespace pofo::art {

inline constexpr int kWearablesPerSlot = 6;
inline constexpr int kDesignShirt = 6, kTeamShirt = 7;  // shirt slot indices
int WearableCount(ItemType type);
const engine::Drawing& WearablePicture(ItemType type, int index);
const engine::Drawing& GoldSkinIcon();

}  // namespace pofo::art
