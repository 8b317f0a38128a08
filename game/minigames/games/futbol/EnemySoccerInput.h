#pragma once
// The computer opponent: every quarter second it decides to jump at a high ball, to run at
// the ball (mostly) or stand or back off, and to kick when close; it eases into its run.
#include <functional>

#include "game/minigames/games/futbol/SoccerInput.h"

namespace pofo {

class SoccerController;

class EnemySoccerInput : public SoccerInput {
public:
    SoccerController* controller = nullptr;
    float aiUpdateTime = 0.25f;
    float updateTimer = 0.f;
    bool enemyJump = false, enemyKick = false;
    float desiredEnemyHorizontal = 0.f, enemyHorizontal = 0.f;
    std::function<float()> random;  // uniform in [0, 1); the engine's by default

    bool GetJump() override;
    bool GetKick() override;
    float GetHorizontal() override { return enemyHorizontal; }
    void Think();
    void Update() override;

private:
    float Draw();
};

}  // namespace pofo
