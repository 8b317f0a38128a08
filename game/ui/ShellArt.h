#pragma once
// Drawings of the interface shell itself: the start-up screen's backdrop, the small glyphs
// of the settings and pop-up buttons and the waiting ring (128 x 128 design boxes).
#include "engine/render/Drawing.h"

namespace pofo::art {

// Soft lavender-to-peach sky with floating bubbles and twinkles, 1080 x 1920.
const engine::Drawing& LoadingBackdrop();
const engine::Drawing& GearIcon();
const engine::Drawing& MusicIcon();
const engine::Drawing& SpeakerIcon();
// A play triangle in a rounded screen: the watch-an-ad mark.
const engine::Drawing& AdIcon();
// The gift of the codes button and the code panel; the globe of the language choice.
const engine::Drawing& GiftIcon();
const engine::Drawing& GlobeIcon();
// A ring of dots fading round the circle; turned by its owner while something loads.
const engine::Drawing& Spinner();

}  // namespace pofo::art
