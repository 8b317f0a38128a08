// One headless frame (logic and physics) of each tap and tilt game at its busiest: the real
// scene, played by its bot after a warm-up, with the heap allocations counted per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/minigames/framework/MinigameBot.h"
#include "game/minigames/framework/MinigameMenu.h"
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
std::atomic<long> g_allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;
using namespace pofo;

void RunGame(benchmark::State& state, int id, std::function<void(Scene&)> build,
             std::function<void(GameObject&)> addBot) {
    Log::SetStderr(false);
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Input::Reset();
    Random::Seed(7);
    Prefs::Install(Store::InMemory());
    Screen::SetSize(1080, 1920);
    SceneManager::ClearBuildList();
    SceneManager::RegisterAt(id, "Bench", std::move(build));
    SceneManager::LoadSceneImmediate(id);
    World::RunFrame(1.0 / 60);
    MinigameMenu::instance->StartMinigame();
    addBot(GameObject::Create("Bot"));
    for (int i = 0; i < 12 * 60; ++i) World::RunFrame(1.0 / 60);
    long frames = 0;
    const long before = g_allocations.load();
    for (auto _ : state) {
        World::RunFrame(1.0 / 60);
        ++frames;
    }
    state.counters["allocs/frame"] = double(g_allocations.load() - before) / double(frames ? frames : 1);
    World::Clear();
    Tweens::KillAll();
}

void BM_FlappyFrame(benchmark::State& state) {
    RunGame(state, kFlappyId, BuildFlappyScene, [](GameObject& on) { on.AddComponent<FlappyBot>(); });
}
BENCHMARK(BM_FlappyFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BallFrame(benchmark::State& state) {
    RunGame(state, kBallId, BuildBallScene, [](GameObject& on) { on.AddComponent<BallBot>(); });
}
BENCHMARK(BM_BallFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_CyberFrame(benchmark::State& state) {
    RunGame(state, kCyberId, BuildCyberScene, [](GameObject& on) { on.AddComponent<CyberBot>(); });
}
BENCHMARK(BM_CyberFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SpaceFrame(benchmark::State& state) {
    RunGame(state, kSpaceId, BuildSpaceScene, [](GameObject& on) { on.AddComponent<SpaceBot>(); });
}
BENCHMARK(BM_SpaceFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HelixFrame(benchmark::State& state) {
    RunGame(state, kHelixId, BuildHelixScene, [](GameObject& on) { on.AddComponent<HelixBot>(); });
}
BENCHMARK(BM_HelixFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FoodFrame(benchmark::State& state) {
    RunGame(state, kFoodId, BuildFoodScene, [](GameObject& on) { on.AddComponent<FoodBot>(); });
}
BENCHMARK(BM_FoodFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ClimbFrame(benchmark::State& state) {
    RunGame(state, kClimbId, BuildClimbScene, [](GameObject& on) { on.AddComponent<ClimbBot>(); });
}
BENCHMARK(BM_ClimbFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
