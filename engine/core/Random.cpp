/*
 * Draws uniform numbers from one shared generator with a fixed default seed, so an unseeded run
 * repeats its sequence.
 */
#include "engine/core/Random.h"

namespace engine {

std::mt19937_64& Random::engine_() {
    static std::mt19937_64 e{0x5eed};
    return e;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, so Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(engine_());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<double> d(0.0, 1.0);
    double t = d(engine_());
    return float(min + (max - min) * t);
}

}  // namespace engine
