#pragma once
// The drawings of Angry Pofo: the meadow, the slingshot and its band, blocks of wood, stone
// and glass (whole and cracked), the two target faces, the aim dots and the stick.
#include <string_view>

#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& AngryBackdrop();
const engine::Drawing& AngryGround();  // grass on top of the soil
const engine::Drawing& AngrySling();
const engine::Drawing& AngryBand();
// kind: "wood", "stone" or "glass"; cracked shows the damage.
const engine::Drawing& AngryBlock(std::string_view kind, bool cracked);
const engine::Drawing& AngryTarget(int face);  // 0 Fenko, 1 Quimo
const engine::Drawing& AngryDot();
const engine::Drawing& AngryStickRing();
const engine::Drawing& AngryStickKnob();
const engine::Drawing& AngrySpeedIcon();
const engine::Drawing& AngryBombIcon();

}  // namespace pofo::art
