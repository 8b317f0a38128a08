#pragma once
// Icons of the interface, each in a 128 x 128 design box: the five needs, the three
// currencies and the level badge's star (its number is a text laid over it).
#include "engine/render/Drawing.h"

namespace pofo::art {

inline constexpr float kIconDesign = 128.f;

const engine::Drawing& EnergyIcon();       // lightning bolt
const engine::Drawing& CleanlinessIcon();  // water drop and bubbles
const engine::Drawing& HungerIcon();       // apple
const engine::Drawing& HealthIcon();       // heart with a cross
const engine::Drawing& HappinessIcon();    // smiley
const engine::Drawing& CoinIcon();
const engine::Drawing& TicketIcon();
const engine::Drawing& SkipTokenIcon();
const engine::Drawing& LevelStar();

}  // namespace pofo::art
