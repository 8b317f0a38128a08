#pragma once
// Pictures of the wearables, six of each slot, drawn to sit on Pofo and as shop icons.
#include "engine/render/Drawing.h"
#include "game/home/wardrobe/PlayerAccesories.h"

namespace pofo::art {

inline constexpr int kWearablesPerSlot = 6;
const engine::Drawing& WearablePicture(ItemType type, int index);
const engine::Drawing& GoldSkinIcon();

}  // namespace pofo::art
