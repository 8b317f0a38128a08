#pragma once
// The drawings of Pofo Space. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& SpaceSky();      // 600 x 1040: deep space with nebulae, stars and a planet
const engine::Drawing& SpaceFence();    // 600 x 60: a tile of the energy fence at the sky's edge
const engine::Drawing& SpaceRockArt();  // 120 x 120: a cratered asteroid
const engine::Drawing& SpaceSaucer();   // 160 x 70: the saucer under Pofo
const engine::Drawing& SpaceDome();     // 120 x 100: the glass dome over Pofo

}  // namespace pofo::art
