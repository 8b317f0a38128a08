#pragma once
// The results' count-up: a label counting from 0 to `value` over about `secs`, with a sound.
#include <string>

#include "engine/routine/Routine.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class SoundSource;

// The step between shown values: ceil(value / 60 - secs), kept within 1..1000.
int CountStep(int value, float secs);

// A value of 0 or less is written at once and plays nothing.
engine::Routine CountScore(engine::ui::Text* label, SoundSource* sound, int value, float secs, std::string prefix);

}  // namespace pofo
