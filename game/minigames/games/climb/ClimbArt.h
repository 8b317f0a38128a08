#pragma once
// The drawings of Pofo Climb. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& ClimbSky();         // 600 x 1040: a sky from deep blue above to dawn below
const engine::Drawing& ClimbClouds();      // 600 x 1200: a tile of clouds and balloons, repeating upwards
const engine::Drawing& ClimbGreen();       // 140 x 40: a grassy platform
const engine::Drawing& ClimbBlue();        // 140 x 40: an icy sliding platform

}  // namespace pofo::art
