// The crash point of a round: one SHA-256 of a fresh seed, one HMAC, the draw.
#include <benchmark/benchmark.h>

#include "game/minigames/games/crash/CrashProbability.h"

namespace {

void BM_CrashPointFromSeed(benchmark::State& state) {
    const std::string seed = pofo::CrashProbability::GenerateHash("bench");
    for (auto _ : state) benchmark::DoNotOptimize(pofo::CrashProbability::CrashPointFromHash(seed));
}
BENCHMARK(BM_CrashPointFromSeed);

void BM_RandomCrashGame(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(pofo::CrashProbability::GetRandomCrashGame());
}
BENCHMARK(BM_RandomCrashGame);

}  // namespace


