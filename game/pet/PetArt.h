#pragma once
// The icons of the pet's own buttons, in the house icons' style (128 design box).
#include "engine/render/Drawing.h"

namespace pofo::art {

const engine::Drawing& SpeechIcon();      // a speech bubble with a music note: say the catch-phrase
const engine::Drawing& MicrophoneIcon();  // the voice-repeat panel
const engine::Drawing& ProfileIcon();     // a name tag

}  // namespace pofo::art
