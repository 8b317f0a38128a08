// One frame of Pofo Wood, Pofo Miner and Pofo Futbol in their real scenes, while playing:
// a chop or a dig every few frames, or the two footballers and the ball in the physics.
#include <benchmark/benchmark.h>

#include "MinigameBench.h"
#include "game/minigames/games/futbol/FutbolMatch.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/miner/MinerPlayer.h"
#include "game/minigames/games/wood/WoodPlayer.h"

using namespace pofo;

namespace {

void Open(int id) {
    bench::ResetWorld(4);
    bench::OpenMinigame(id, 30);
}

void BM_WoodFrame(benchmark::State& state) {
    Open(27);
    WoodPlayer& wood = *WoodPlayer::instance;
    wood.branchChance = 0.f;  // endless chopping; the branches' work is the same
    bench::TimeFrames(state, [&](long frame) {
        if (frame % 4 == 0) wood.ActSide(frame % 8 == 0 ? 0 : 1);
    });
    state.counters["chops"] = double(wood.chops);
    bench::EndWorld();
}
BENCHMARK(BM_WoodFrame)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_MinerFrame(benchmark::State& state) {
    Open(28);
    MinerPlayer& miner = *MinerPlayer::instance;
    miner.random = [] { return 0.99f; };  // stone: no explosive ends the run
    bench::TimeFrames(state, [&](long) {
        if (!miner.isMining) miner.MineCube(false);
    });
    state.counters["digs"] = double(miner.digs);
    bench::EndWorld();
}
BENCHMARK(BM_MinerFrame)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_FutbolFrame(benchmark::State& state) {
    Open(12);
    FutbolMatch& match = *FutbolMatch::instance;
    // After a goal the play goes straight on, so every frame has the ball in the physics.
    bench::TimeFrames(state, [&](long) {
        if (!match.ball->inPlay) match.Restart();
    });
    state.counters["goals"] = double(FutbolMatch::instance->goals + FutbolMatch::instance->ownGoals);
    bench::EndWorld();
}
BENCHMARK(BM_FutbolFrame)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
