#pragma once
// The drawings of Pofo Ball. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& BallSky();        // 600 x 1040: twilight with stars and a ringed planet
const engine::Drawing& BallTrack();      // 604 x 300: a 600-wide tile of the floor, its running edge on top
const engine::Drawing& BallBlockShort(); // 90 x 120: a glossy block
const engine::Drawing& BallBlockTall();  // 90 x 240

}  // namespace pofo::art
