#pragma once
// Pofo Futbol's drawings: the stadium, the goals, the ball, each team's shirt and flag, and
// the on-screen buttons' glyphs.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& FutbolStadium();   // 1920 x 1080 design box, the pitch's grass at the bottom fifth
const engine::Drawing& FutbolGoal();      // 160 x 300, the mouth on the right
const engine::Drawing& FutbolBall();
const engine::Drawing& FutbolShirt(int team);  // 1..8; other values a plain white shirt
const engine::Drawing& FutbolFlag(int team);
const engine::Drawing& FutbolArrow();     // points right
const engine::Drawing& FutbolJumpGlyph();
const engine::Drawing& FutbolKickGlyph();
const engine::Drawing& FutbolCup(int kind);  // 0 bronze, 1 silver, 2 gold

}  // namespace pofo::art
