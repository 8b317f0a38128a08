#pragma once
// The drawings of Flappy Pofo. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& FlappySky();     // 600 x 1040: the sky behind everything, with the sun and clouds
const engine::Drawing& FlappyHills();    // 604 x 320: a 600-wide tile of far hills and trees, overlapping its neighbour
const engine::Drawing& FlappyGround();   // 604 x 140: a 600-wide tile of grass over striped earth
const engine::Drawing& FlappyPipe();     // 140 x 1200: a pipe with its cap at the top
const engine::Drawing& FlappyWing();     // 70 x 50: a feathered wing, root at the right

}  // namespace pofo::art
