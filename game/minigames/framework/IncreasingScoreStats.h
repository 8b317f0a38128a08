#pragma once
// A score that also grows by one point each real second of play (skipping while the clock is
// stopped), each point ramping the difficulty.
#include "engine/routine/Routine.h"
#include "game/minigames/framework/GameplayStats.h"

namespace pofo {

class IncreasingScoreStats : public GameplayStats {
public:
    // Starting again (after a revive) replaces the running loop instead of adding a second.
    void StartTimer();
    void StopIncreasing();
    bool increasing() const { return engine::IsRoutineRunning(loop_); }

private:
    engine::Routine Loop();
    engine::RoutineId loop_;
};

}  // namespace pofo
