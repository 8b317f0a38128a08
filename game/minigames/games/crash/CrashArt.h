#pragma once
// Pofo Crash's drawings: the night-sky backdrop and the graph's board.
#include "engine/render/Drawing.h"

namespace pofo::art {
const engine::Drawing& CrashBackdrop();
const engine::Drawing& CrashBoard();
}  // namespace pofo::art
