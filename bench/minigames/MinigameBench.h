#pragma once
// What the minigame benchmarks share: a clean world, a minigame opened into play as the game
// opens it, warm-up frames, and the timed loop of one 60 Hz frame an iteration.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace bench {

// Logs quiet; no objects, tweens or input left over; time from zero; `seed` for the random
// numbers; saved settings fresh in memory; a screen of `width` x `height` (portrait by default).
void ResetWorld(std::uint64_t seed, int width = 1080, int height = 1920);

// Minigame `id` from the registry, loaded as the game loads it and started from its menu;
// `onStart` runs just after the start (a bot joins there), then `warmup` frames run.
void OpenMinigame(int id, int warmup, const std::function<void()>& onStart = {});

void RunFrames(int frames);

// The timed loop: one frame an iteration, `before(frame)` (frame 0, 1, ...) just ahead of each
// inside the timing. Returns how many frames it timed.
long TimeFrames(benchmark::State& state, const std::function<void(long frame)>& before = {});

// Nothing left for the next benchmark.
void EndWorld();

}  // namespace bench
