/*
 * Advances the game clock from the loop's real delta, which is capped and then scaled for game
 * time but added in full to unscaled time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double unscaledDelta) {
    unscaledDelta = std::max(0.0, unscaledDelta);
    s.unscaledDeltaTime = float(unscaledDelta);
    s.unscaledTime += unscaledDelta;
    // With the default cap of 1/3 s, a 2 s stall at time scale 0.5 adds about 0.167 s.
    double scaled = std::min<double>(unscaledDelta, s.maximumDeltaTime) * s.timeScale;
    s.deltaTime = float(scaled);
    s.time += scaled;
    s.frameCount++;
}

void Time::BeginFixedStep() {
    s.inFixedStep = true;
    s.fixedTime += s.fixedDeltaTime;
}

void Time::EndFixedStep() { s.inFixedStep = false; }

void Time::Reset() { s = detail::TimeState{}; }

}  // namespace engine
