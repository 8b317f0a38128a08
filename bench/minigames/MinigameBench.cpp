/*
 * Runs the engine's world for the benchmarks without a real-time clock. Warm-up and timed frames
 * alike advance the game by 1/60 s, however long they take to compute. ResetWorld comes first,
 * since OpenMinigame builds its scene under the random state and screen size it finds, and
 * EndWorld closes the benchmark.
 */
#include "MinigameBench.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/tween/Tween.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"

namespace bench {

using namespace engine;

void ResetWorld(std::uint64_t seed, int width, int height) {
    Log::SetStderr(false);
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Input::Reset();
    Random::Seed(seed);
    Prefs::Install(Store::InMemory());
    Screen::SetSize(width, height);
}

void OpenMinigame(int id, int warmup, const std::function<void()>& onStart) {
    const pofo::MinigameDefinition* game = pofo::MinigameRegistry::Find(id);
    // The build list is emptied so that this game's scene is the one registered, at an index equal
    // to its id, which is what the load below asks for.
    SceneManager::ClearBuildList();
    SceneManager::RegisterAt(id, game->sceneName, game->build);
    SceneManager::LoadSceneImmediate(id);
    RunFrames(1);
    pofo::MinigameMenu::instance->StartMinigame();
    if (onStart) onStart();
    RunFrames(warmup);
}

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) World::RunFrame(1.0 / 60);
}

long TimeFrames(benchmark::State& state, const std::function<void(long frame)>& before) {
    long frame = 0;
    for (auto _ : state) {
        if (before) before(frame);
        World::RunFrame(1.0 / 60);
        ++frame;
    }
    return frame;
}

void EndWorld() {
    World::Clear();
    Tweens::KillAll();
}

}  // namespace bench
