#pragma once
// The endless hills of the drive games: one height for every x, the same for the physics
// outline and the drawing. Gentle at the start, steeper further out.
#include <cstdint>

namespace pofo {

struct DriveHills {
    float amplitude = 4.f;   // world units at full steepness
    float flatUntil = 12.f;  // a level start for the vehicle
    float rampLength = 500.f;  // distance over which the hills grow to full amplitude
    float phase[3] = {0.f, 1.7f, 4.1f};

    // Phases drawn from the seed, so every game has its own road.
    void Reseed(std::uint32_t seed);
    float Height(float x) const;

    // The hills the scene plays on (its drawings read them).
    static DriveHills& Current();
};

}  // namespace pofo
