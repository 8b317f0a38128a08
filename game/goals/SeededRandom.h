#pragma once
// The generator behind the daily quests and the job objective. Its algorithm is fixed here
// (not taken from the standard library, whose engines and distributions differ between
// implementations), so one date gives the same quests on every machine:
//   state += 0x9E3779B9; z = state;
//   z = (z ^ z >> 16) * 0x85EBCA6B; z = (z ^ z >> 13) * 0xC2B2AE35; z ^= z >> 16;
//   Next(min, max) = min + (z * (max - min)) >> 32       (all 32-bit wrapping, z widened)
// tools/goals_golden.py carries the same rules for independent checks.
#include <cstdint>

namespace pofo {

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed) : state_(uint32_t(seed)) {}

    uint32_t NextUInt();
    // An integer in [min, max); min when the range is empty.
    int Next(int min, int max);

    // a + b with 32-bit wrap-around, as the seeds are combined.
    static int32_t WrapAdd(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }

private:
    uint32_t state_;
};

}  // namespace pofo
