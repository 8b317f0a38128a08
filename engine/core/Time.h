#pragma once
// The game clock. The frame loop feeds it one real (unscaled) delta per frame; everything
// else derives from that, so a headless run at 1/60 s per frame is fully deterministic.
#include <cstdint>

namespace engine {
namespace detail {
struct TimeState {
    float timeScale = 1.f;
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }

    static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void SetFixedDeltaTime(float step) { s.fixedDeltaTime = step > 0 ? step : s.fixedDeltaTime; }
    static double time() { return s.inFixedStep ? s.fixedTime : s.time; }
    static double unscaledTime() { return s.unscaledTime; }
    // Real time the app has run, as fed by the loop (simulated in headless runs).
    static double realtimeSinceStartup() { return s.unscaledTime; }
    static int64_t frameCount() { return s.frameCount; }
    static bool inFixedStep() { return s.inFixedStep; }
    // Longest delta one frame may add to the game clock (catch-up cap after a stall).
    static float maximumDeltaTime() { return s.maximumDeltaTime; }

    // Loop side.
    static void BeginFrame(double unscaledDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static void Reset();

private:
    static inline detail::TimeState s{};
};

}  // namespace engine
