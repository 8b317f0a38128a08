#pragma once
// The target frame rate and the pacing that holds a loop to it. -1 is the platform default:
// 60 frames per second on desktop.
#include <chrono>

namespace engine {

class FrameRate {
public:
    static constexpr int kPlatformDefault = 60;
    static int target();
    static void SetTarget(int framesPerSecond);  // <= 0: the platform default
    static double frameSeconds();
};

// Sleeps a loop to the target rate: call Wait() once per frame; it returns the real seconds
// since the previous call. Behind schedule it does not sleep, and it never tries to catch up
// more than one frame.
class FramePacer {
public:
    FramePacer();
    double Wait();

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point last_;
    Clock::time_point next_;
};

}  // namespace engine
