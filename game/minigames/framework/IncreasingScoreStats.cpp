/*
 * A routine gives one point per real second while the game clock runs, and each point also raises
 * the difficulty.
 */
#include "game/minigames/framework/IncreasingScoreStats.h"

#include "engine/core/Time.h"
#include "game/minigames/framework/DificultyIncreasing.h"

namespace pofo {

void IncreasingScoreStats::StartTimer() {
    engine::StopRoutine(loop_);
    DificultyIncreasing::StopIncreasing();
    loop_ = engine::StartRoutine(this, Loop());
}

void IncreasingScoreStats::StopIncreasing() {
    engine::StopRoutine(loop_);
    loop_ = {};
    DificultyIncreasing::StopIncreasing();
}

engine::Routine IncreasingScoreStats::Loop() {
    auto running = [] { return engine::Time::timeScale() > 0; };
    for (;;) {
        co_await engine::Wait::Until(running);
        co_await engine::Wait::Realtime(1.f);
        // The clock may have stopped during the wait, so it is checked again before the point is
        // given.
        co_await engine::Wait::Until(running);
        AddScore(1);
        DificultyIncreasing::IncreaseDificulty();
    }
}

}  // namespace pofo
