// One headless frame (logic and physics) of each tap and tilt game at its busiest: the real
// scene, played by its bot after a warm-up, with the heap allocations counted per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "game/minigames/games/ball/BallBot.h"
#include "game/minigames/games/ball/BallScene.h"
#include "game/minigames/games/climb/ClimbBot.h"
#include "game/minigames/games/climb/ClimbScene.h"
#include "game/minigames/games/cyber/CyberBot.h"
#include "game/minigames/games/cyber/CyberScene.h"
#include "game/minigames/games/flappy/FlappyBot.h"
#include "game/minigames/games/flappy/FlappyScene.h"
#include "game/minigames/games/food/FoodBot.h"
#include "game/minigames/games/food/FoodScene.h"
#include "game/minigames/games/helix/HelixBot.h"
#include "game/minigames/games/helix/HelixScene.h"
#include "game/minigames/games/space/SpaceBot.h"
#include "game/minigames/games/space/SpaceScene.h"

namespace {
// Counts up from program start and is not reset, so RunGame works with differences. It is atomic
// because any thread may allocate.
std::atomic<long> g_allocations{0};
}  // namespace

// The replaced operator new hands out malloc's memory, so free is its match; GCC does not see
// through the replacement.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Replaces the global operator for the whole program, so what the engine and the games allocate
// through new counts too, arrays included, as the default operator new[] calls this one. Direct
// malloc calls and over-aligned types bypass it. Relaxed order is enough because the counter
// guards no other data.
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would pass for exhausted memory here, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;
using namespace pofo;

// Warms a game up for 12 * 60 = 720 frames, 12 s of play, with its bot present from just after the
// start, then times the frames that follow.
template <class Bot>
void RunGame(benchmark::State& state, int id) {
    bench::ResetWorld(7);
    bench::OpenMinigame(id, 12 * 60, [] { GameObject::Create("Bot").AddComponent<Bot>(); });
    // Read after the warm-up, so loading the scene and the first 12 s of play stay out of the
    // figure.
    const long before = g_allocations.load();
    const long frames = bench::TimeFrames(state);
    // 1,500 allocations over 600 frames give 2.5. If no frame was timed the divisor becomes 1,
    // which avoids dividing by zero.
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames ? frames : 1);
    bench::EndWorld();
}

// The wrappers differ only in bot type and game id. Each repetition goes through RunGame again,
// reset and warm-up included.
void BM_FlappyFrame(benchmark::State& state) { RunGame<FlappyBot>(state, kFlappyId); }
BENCHMARK(BM_FlappyFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_BallFrame(benchmark::State& state) { RunGame<BallBot>(state, kBallId); }
BENCHMARK(BM_BallFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_CyberFrame(benchmark::State& state) { RunGame<CyberBot>(state, kCyberId); }
BENCHMARK(BM_CyberFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_SpaceFrame(benchmark::State& state) { RunGame<SpaceBot>(state, kSpaceId); }
BENCHMARK(BM_SpaceFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_HelixFrame(benchmark::State& state) { RunGame<HelixBot>(state, kHelixId); }
BENCHMARK(BM_HelixFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_FoodFrame(benchmark::State& state) { RunGame<FoodBot>(state, kFoodId); }
BENCHMARK(BM_FoodFrame)->Repetitions(5)->ReportAggregatesOnly(true);
void BM_ClimbFrame(benchmark::State& state) { RunGame<ClimbBot>(state, kClimbId); }
BENCHMARK(BM_ClimbFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
