#pragma once
// Pofo Hockey's drawings: the arena around the rink, the air-hockey table with its rails and
// goals, the puck, and the glowing base each Pofo paddle rides on.
#include "engine/render/Drawing.h"

namespace pofo::art {
// The table drawing covers x -5.3..5.3, y -8.9..8.9 of the court at 100 px a unit.
const engine::Drawing& HockeyArena();
const engine::Drawing& HockeyTable();
const engine::Drawing& HockeyPuckPicture();
const engine::Drawing& HockeyPaddleBase(bool player);
}  // namespace pofo::art
