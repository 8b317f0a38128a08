/*
 * Raises the goal event only for a ball still in play, ignoring other colliders and a ball that
 * has already scored.
 */
#include "game/minigames/games/futbol/Porteria.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/games/futbol/SoccerBall.h"

namespace pofo {

void Porteria::OnTriggerEnter2D(engine::Collider2D& other) {
    SoccerBall* ball = other.gameObject().GetComponent<SoccerBall>();
    if (ball && ball->inPlay) onGoal.Invoke();
}

}  // namespace pofo
