#pragma once
// The house's own buttons and tools: room arrows, the map, the soap bar, the shower head, the
// bedroom's bulb (lit and dark) and the glow behind a need the room looks after.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& RoomArrowIcon(bool left);
const engine::Drawing& MapIcon();
const engine::Drawing& SoapIcon();
const engine::Drawing& ShowerIcon();
const engine::Drawing& BulbIcon(bool lit);
const engine::Drawing& NeedGlow();
const engine::Drawing& TransitionClouds();
const engine::Drawing& PaintRollerIcon();  // opens the room editor
const engine::Drawing& SofaIcon();         // opens the furniture editor

}  // namespace pofo::art
