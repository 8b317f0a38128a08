#pragma once
// Pofo Miner's drawings: the cave, the repeating rock strata, the surface it starts from, the
// blocks by kind (whole and breaking), the pickaxe, the blast and the fuse ring.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& MinerBackdrop();
const engine::Drawing& MinerStrata();   // repeats every 480 units upwards
const engine::Drawing& MinerSurface();  // ground level at its bottom edge
const engine::Drawing& MinerBlock(int type);
const engine::Drawing& MinerBrokenBlock(int type);
const engine::Drawing& MinerPickaxe();  // held at the bottom of the handle
const engine::Drawing& MinerBlast();
const engine::Drawing& MinerFuseRing();
const engine::Drawing& MinerTntIcon();

}  // namespace pofo::art
