#pragma once
// The game's seedable random source (gameplay randomness, not cryptography).
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed) { engine_().seed(seed); }
    // [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // [min, max] inclusive.
    static float Range(float min, float max);
    static float value() { return Range(0.f, 1.f); }
    static std::mt19937_64& engine_();
};

}  // namespace engine
