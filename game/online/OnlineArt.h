#pragma once
// Drawings of the online screens, in 128 x 128 design boxes: the news megaphone, the gift
// of the code panel, the language globe, the news badge and the ad panel's spinner.
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& NewsIcon();
const engine::Drawing& GiftIcon();
const engine::Drawing& GlobeIcon();
// A red dot with a white rim; its "!" is a text laid over it.
const engine::Drawing& BadgeDot();
// A ring of dots fading round the circle; turned by its owner while an ad loads.
const engine::Drawing& Spinner();

}  // namespace pofo::art
