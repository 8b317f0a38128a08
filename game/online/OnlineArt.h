#pragma once
// Drawings of the online screens, in 128 x 128 design boxes: the news megaphone and the news
// badge.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& NewsIcon();
// A red dot with a white rim; its "!" is a text laid over it.
const engine::Drawing& BadgeDot();

}  // namespace pofo::art
