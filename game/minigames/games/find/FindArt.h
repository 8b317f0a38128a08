#pragma once
// Pofo Find's drawings: the busy backgrounds the picture hides on, the top bar and the
// camera's viewfinder over the play field.
#include <vector>

#include "engine/render/Drawing.h"

namespace pofo::art {
std::vector<const engine::Drawing*> FindBackgrounds();
const engine::Drawing& FindTopBar();
const engine::Drawing& FindViewfinder();
}  // namespace pofo::art
