#pragma once
// Casual play of Pofo Futbol: a goal in the opponent's net scores a point and play restarts
// two seconds later; a goal in Pofo's own net ends the game. A revive restarts play.
#include "engine/core/Component.h"

namespace pofo {

class SoccerBall;
class SoccerController;

class FutbolMatch : public engine::Component {
public:
    static inline FutbolMatch* instance = nullptr;
    SoccerBall* ball = nullptr;
    SoccerController* pofo = nullptr;
    SoccerController* enemy = nullptr;
    int goals = 0, ownGoals = 0;

    void PlayerGoal();  // into the opponent's net
    void EnemyGoal();   // into Pofo's net
    void Restart();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
