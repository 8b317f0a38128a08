#include "game/minigames/games/car/DriveHills.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace pofo {

void DriveHills::Reseed(std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 6.2831853f);
    for (float& p : phase) p = u(rng);
}

float DriveHills::Height(float x) const {
    const float grow = std::clamp((x - flatUntil) / rampLength, 0.f, 1.f);
    const float a = amplitude * (0.3f + 0.7f * grow);
    // Ease in from the flat start so the first rise is smooth.
    const float in = std::clamp((x - flatUntil) / 25.f, 0.f, 1.f);
    const float wave = 0.6f * std::sin(x * 0.09f + phase[0]) + 0.28f * std::sin(x * 0.21f + phase[1]) +
                       0.12f * std::sin(x * 0.43f + phase[2]);
    const float start = 0.6f * std::sin(flatUntil * 0.09f + phase[0]) + 0.28f * std::sin(flatUntil * 0.21f + phase[1]) +
                        0.12f * std::sin(flatUntil * 0.43f + phase[2]);
    // Level at the start: the wave is measured from its value there.
    return a * (wave - start) * in * in * (3.f - 2.f * in);
}

DriveHills& DriveHills::Current() {
    static DriveHills hills;
    return hills;
}

}  // namespace pofo
