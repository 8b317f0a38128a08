#pragma once
// Pofo Tennis's drawings: the stadium court in perspective, the net, the two rackets, the
// ball and the landing marker.
#include "engine/render/Drawing.h"

namespace pofo::art {
inline constexpr float kTennisCourtDesignHeight = 1920.f;  // the court drawing at 1 unit = 100 px
const engine::Drawing& TennisCourt();
const engine::Drawing& TennisNet();
const engine::Drawing& TennisRacketPicture(bool player);
const engine::Drawing& TennisBallPicture();
const engine::Drawing& TennisMarker();
}  // namespace pofo::art
