/*
 * Scores casual goals. Both goal handlers ignore a ball that is out of play, then count, tell the
 * ball which side scored and stop the players; one carries on, the other ends the game.
 */
#include "game/minigames/games/futbol/FutbolMatch.h"

#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"

namespace pofo {

void FutbolMatch::PlayerGoal() {
    if (!ball || !ball->inPlay) return;
    ++goals;
    ball->Goal(true);
    MinigameShake::Light();
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    for (SoccerController* c : {pofo, enemy})
        if (c) {
            c->StopMovement();
            // Uses the ball's own return delay, so players and ball keep the same timing.
            c->ResetPosition(SoccerBall::kReturnSeconds);
        }
}

void FutbolMatch::EnemyGoal() {
    if (!ball || !ball->inPlay) return;
    ++ownGoals;
    ball->Goal(false);
    for (SoccerController* c : {pofo, enemy})
        if (c) c->StopMovement();
    MinigameMenu::GameOver();
}

void FutbolMatch::Restart() {
    if (ball) ball->ResetBall();
    for (SoccerController* c : {pofo, enemy})
        if (c) c->ResetPosition();
}

}  // namespace pofo
