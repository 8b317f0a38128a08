/*
 * Counts a label up in equal steps, the last one cut short to land exactly on the value.
 */
#include "game/minigames/framework/CountScore.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Text.h"
#include "game/ui/SoundSource.h"

namespace pofo {

int CountStep(int value, float secs) {
    // For 600 over 0.73 seconds: 10 - 0.73 rounds up to a step of 10.
    double step = std::ceil(double(value) / 60.0 - double(secs));
    return int(std::clamp(step, 1.0, 1000.0));
}

engine::Routine CountScore(engine::ui::Text* label, SoundSource* sound, int value, float secs, std::string prefix) {
    if (value <= 0) {
        if (label) label->SetText(prefix + std::to_string(value));
        co_return;
    }
    co_await engine::Wait::NextFrame();
    if (sound) sound->Play();
    const int step = CountStep(value, secs);
    int shown = 0;
    while (shown < value) {
        // Comparing the remainder, not the sum, avoids overflow near INT_MAX.
        shown = value - shown <= step ? value : shown + step;
        if (label) label->SetText(prefix + std::to_string(shown));
        co_await engine::Wait::Seconds(secs / float(value));
    }
}

}  // namespace pofo
