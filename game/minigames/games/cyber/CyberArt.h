#pragma once
// The drawings of Cyber Pofo. Design boxes are 100 units per world unit.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& CyberSky();       // 600 x 1040: night with a striped neon sun over a grid floor
const engine::Drawing& CyberSkyline();   // 600 x 500: a tile of neon towers
const engine::Drawing& CyberRail();      // 600 x 40: a tile of a glowing lane rail
const engine::Drawing& CyberDrone();     // 100 x 100: a hovering drone with a red eye
const engine::Drawing& CyberVisor();     // 120 x 50: Pofo's glowing visor
const engine::Drawing& CyberBoard();     // 120 x 40: the hover board

}  // namespace pofo::art
