// One frame of Pofo Wood, Pofo Miner and Pofo Futbol in their real scenes, while playing:
// a chop or a dig every few frames, or the two footballers and the ball in the physics.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/games/futbol/FutbolMatch.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/miner/MinerPlayer.h"
#include "game/minigames/games/wood/WoodPlayer.h"

using namespace engine;
using namespace pofo;

namespace {

void Open(int id) {
    Log::SetStderr(false);
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Random::Seed(4);
    Prefs::Install(Store::InMemory());
    const MinigameDefinition* game = MinigameRegistry::Find(id);
    SceneManager::ClearBuildList();
    SceneManager::RegisterAt(id, game->sceneName, game->build);
    SceneManager::LoadSceneImmediate(id);
    World::RunFrame(1.0 / 60);
    MinigameMenu::instance->StartMinigame();
    for (int i = 0; i < 30; ++i) World::RunFrame(1.0 / 60);
}

void BM_WoodFrame(benchmark::State& state) {
    Open(27);
    WoodPlayer& wood = *WoodPlayer::instance;
    wood.branchChance = 0.f;  // endless chopping; the branches' work is the same
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 4 == 0) wood.ActSide(frame % 8 == 1 ? 0 : 1);
        World::RunFrame(1.0 / 60);
    }
    state.counters["chops"] = double(wood.chops);
    World::Clear();
}
BENCHMARK(BM_WoodFrame)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MinerFrame(benchmark::State& state) {
    Open(28);
    MinerPlayer& miner = *MinerPlayer::instance;
    miner.random = [] { return 0.99f; };  // stone: no explosive ends the run
    for (auto _ : state) {
        if (!miner.isMining) miner.MineCube(false);
        World::RunFrame(1.0 / 60);
    }
    state.counters["digs"] = double(miner.digs);
    World::Clear();
}
BENCHMARK(BM_MinerFrame)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FutbolFrame(benchmark::State& state) {
    Open(12);
    FutbolMatch& match = *FutbolMatch::instance;
    for (auto _ : state) {
        // After a goal the play goes straight on, so every frame has the ball in the physics.
        if (!match.ball->inPlay) match.Restart();
        World::RunFrame(1.0 / 60);
    }
    state.counters["goals"] = double(FutbolMatch::instance->goals + FutbolMatch::instance->ownGoals);
    World::Clear();
}
BENCHMARK(BM_FutbolFrame)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
