#include "game/goals/SeededRandom.h"

namespace pofo {

uint32_t SeededRandom::NextUInt() {
    state_ += 0x9E3779B9u;
    uint32_t z = state_;
    z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
    z = (z ^ (z >> 13)) * 0xC2B2AE35u;
    return z ^ (z >> 16);
}

int SeededRandom::Next(int min, int max) {
    if (max <= min) return min;
    const uint64_t range = uint64_t(int64_t(max) - int64_t(min));
    // Multiply-shift keeps the draw to one step (no rejection loop) and is the same everywhere.
    return int(int64_t(min) + int64_t((uint64_t(NextUInt()) * range) >> 32));
}

}  // namespace pofo
