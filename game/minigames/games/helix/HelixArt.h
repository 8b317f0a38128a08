#pragma once
// The drawings of Helix Pofo. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& HelixBackdrop();   // 600 x 1040: a soft gradient of "_Color" with bubbles
const engine::Drawing& HelixPole();       // 120 x 1200: a tile of the tower's glossy pole, "_Color"
// A ring's far and near halves (600 x 240): pieces from "_P0".."_P11" (0 safe, 1 deadly,
// 2 hole), turned by "_Turn" degrees, coloured by "_Color".
const engine::Drawing& HelixRingBack();
const engine::Drawing& HelixRingFront();

}  // namespace pofo::art
