// One frame of Pofo Merge at its busiest: a jar packed with 60 creatures (a few fuse as they settle) settling and fusing,
// each looking for an equal neighbour every physics step.
#include <benchmark/benchmark.h>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/games/merge/MergeContent.h"
#include "game/minigames/games/merge/MergeScene.h"
#include "game/minigames/games/merge/PlayerSuika.h"

using namespace engine;
using namespace pofo;

namespace {

void BM_MergeFrame(benchmark::State& state) {
    bench::ResetWorld(13);
    GameObject::Create("Stats").AddComponent<GameplayStats>();
    PlayerSuika& jar = BuildMergeWorld(MergeContent::Defaults());
    // Rows of small creatures whose neighbours (diagonals too) differ, so most of them stay.
    for (int i = 0; i < 60; ++i) {
        const int row = i / 6, col = i % 6;
        jar.SpawnCreature(col % 2 + 2 * (row % 2), {-2.f + col * 0.8f, -4.1f + row * 0.8f}, false);
    }
    bench::RunFrames(120);
    bench::TimeFrames(state);
    state.counters["creatures"] = double(jar.creatures.size());
    bench::EndWorld();
}
BENCHMARK(BM_MergeFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
