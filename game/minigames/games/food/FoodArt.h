#pragma once
// The drawings of Pofo Food. Design boxes are 100 units per world unit.
#include <vector>

#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& FoodKitchen();   // 600 x 1040: a sunny kitchen wall, window and counter
const engine::Drawing& FoodHeart();     // 100 x 90: a heart of the life bar
// 100 x 100 pictures of what falls.
const std::vector<const engine::Drawing*>& GoodFoods();  // apple, donut, cupcake, watermelon
const std::vector<const engine::Drawing*>& BadFoods();   // bomb, poison bottle

}  // namespace pofo::art
