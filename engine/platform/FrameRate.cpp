/*
 * Keeps one process-wide target rate and paces a loop against a schedule of deadlines, not against
 * the last wake-up, so small oversleeps do not add up.
 */
#include "engine/platform/FrameRate.h"

#include <thread>

namespace engine {
namespace {

int& Target() {
    static int target = -1;
    return target;
}

}  // namespace

int FrameRate::target() { return Target(); }
void FrameRate::SetTarget(int fps) { Target() = fps > 0 ? fps : -1; }
double FrameRate::frameSeconds() { return 1.0 / (Target() > 0 ? Target() : kPlatformDefault); }

FramePacer::FramePacer() : last_(Clock::now()), next_(last_) {}

double FramePacer::Wait() {
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(FrameRate::frameSeconds()));
    next_ += period;
    auto now = Clock::now();
    // At 60 fps the period is about 16.7 ms: waking 10 ms late keeps the schedule, 20 ms late
    // restarts it.
    if (next_ > now) std::this_thread::sleep_until(next_);
    else if (now - next_ > period) next_ = now;  // far behind: start the schedule again
    auto after = Clock::now();
    double dt = std::chrono::duration<double>(after - last_).count();
    last_ = after;
    return dt;
}

}  // namespace engine
