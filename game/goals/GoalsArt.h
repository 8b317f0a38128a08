#pragma once
// Drawings of the daily goals' screens: the prize wheel, its prizes, the house buttons'
// glyphs, the quest and job icons and the achievement cups. Icons use 128 x 128 boxes.
#include <string>

#include "engine/render/Drawing.h"

namespace pofo::art {

// The wheel's disc for `slices` pieces (alternating colours, a studded rim), 512 x 512.
engine::Drawing WheelDisc(int slices);
const engine::Drawing& WheelPointer();  // the arrow above the wheel, 128 x 128
const engine::Drawing& WheelHub();
// A plain white disc, tinted by the image (the wheel's veils).
const engine::Drawing& SolidDisc();
// The prize an icon name gives: a coin pile, an experience star or a potion.
engine::Drawing PrizeIcon(const std::string& iconName);

const engine::Drawing& RouletteButtonIcon();
const engine::Drawing& QuestButtonIcon();  // a clipboard with ticks
const engine::Drawing& JobButtonIcon();    // a briefcase
const engine::Drawing& TrophyIcon();       // the achievements' button

const engine::Drawing& GamepadIcon();
const engine::Drawing& EmptyPotionIcon();
engine::Drawing PotionIcon(int potionType);  // a flask tinted by the potion
const engine::Drawing& ExperienceIcon();
const engine::Drawing& CheckIcon();
// Bronze, silver and gold for levels 1, 2 and 3.
engine::Drawing CupIcon(int level);
// A job's tool: a cap, a pizza, a ball, a chart, a hammer, an axe or a pick.
engine::Drawing JobIcon(int jobType);

}  // namespace pofo::art
