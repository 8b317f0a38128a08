// One frame of Pofo Merge at its busiest: a jar packed with 60 creatures (a few fuse as they settle) settling and fusing,
// each looking for an equal neighbour every physics step.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/games/merge/MergeContent.h"
#include "game/minigames/games/merge/MergeScene.h"
#include "game/minigames/games/merge/PlayerSuika.h"

using namespace engine;
using namespace pofo;

namespace {

void BM_MergeFrame(benchmark::State& state) {
    Log::SetStderr(false);
    World::Clear();
    Time::Reset();
    Random::Seed(13);
    GameObject::Create("Stats").AddComponent<GameplayStats>();
    PlayerSuika& jar = BuildMergeWorld(MergeContent::Defaults());
    // Rows of small creatures whose neighbours (diagonals too) differ, so most of them stay.
    for (int i = 0; i < 60; ++i) {
        const int row = i / 6, col = i % 6;
        jar.SpawnCreature(col % 2 + 2 * (row % 2), {-2.f + col * 0.8f, -4.1f + row * 0.8f}, false);
    }
    for (int i = 0; i < 120; ++i) World::RunFrame(1.0 / 60);
    for (auto _ : state) World::RunFrame(1.0 / 60);
    state.counters["creatures"] = double(jar.creatures.size());
    World::Clear();
}
BENCHMARK(BM_MergeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
