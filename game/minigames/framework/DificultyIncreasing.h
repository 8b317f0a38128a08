#pragma once
// The difficulty ramp is the game clock's speed: every point may add 0.02. The speed is capped
// so that a long run cannot outpace the physics' catch-up steps (at the cap a 60 Hz frame is
// still only a few fixed steps).
namespace pofo {

class DificultyIncreasing {
public:
    static constexpr float kStep = 0.02f;
    static constexpr float kMaxClockSpeed = 3.f;
    static void IncreaseDificulty();
    static void StopIncreasing();  // back to 1
};

}  // namespace pofo
