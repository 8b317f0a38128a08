#pragma once
// The drawings of Pofo Merge: the candy-shop backdrop, the jar, each creature level, the
// dropper's guide line and the power-up icons.
#include "engine/render/Drawing.h"

namespace pofo::art {

inline constexpr int kMergeCreatureLooks = 10;

const engine::Drawing& MergeBackdrop();
const engine::Drawing& MergeJar();
// Level 0 .. kMergeCreatureLooks - 1; out-of-range levels are clamped.
const engine::Drawing& MergeCreature(int level);
const engine::Drawing& MergeGuide();
const engine::Drawing& MergeMiniIcon();
const engine::Drawing& MergeSkipIcon();
const engine::Drawing& MergeDoubleIcon();

}  // namespace pofo::art
