#pragma once
// The shop's item pictures: one drawing per food picture name, and the potion flask filled
// with the item's tint. Unknown food names get a plain plate.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Drawing.h"

namespace pofo::art {

engine::Drawing FoodPicture(const std::string& imageName);
// `redLabel`: the deadly ones carry a red label.
engine::Drawing PotionPicture(const std::string& imageName, engine::Color liquid, bool redLabel);
// The kitchen's and the laboratory's entry buttons.
const engine::Drawing& KitchenShopIcon();
const engine::Drawing& LabShopIcon();

}  // namespace pofo::art
