#pragma once
// Pofo Wood's drawings: the forest clearing, the bark column, branches, the stump, the axe,
// its swing trail and the wood chips.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& WoodBackdrop();
const engine::Drawing& WoodTrunk();    // a column of identical bark sections, 200 x 200 each
const engine::Drawing& WoodBranch();   // sticks out to the left from its right edge
const engine::Drawing& WoodStump();
const engine::Drawing& WoodAxe();      // handle pivot at the bottom centre
const engine::Drawing& WoodTrail();
const engine::Drawing& WoodChip();

}  // namespace pofo::art
