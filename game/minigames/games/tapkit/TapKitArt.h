#pragma once
// Drawings the tap and tilt games share: power-up icons, the shield bubble and the tap hand.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& ShieldPowerupIcon();
const engine::Drawing& MiniPowerupIcon();
const engine::Drawing& DoublePowerupIcon();
const engine::Drawing& SlowPowerupIcon();
const engine::Drawing& ShieldBubbleArt();
const engine::Drawing& TapHandArt();

}  // namespace pofo::art
