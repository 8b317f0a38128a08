/*
 * Plays the rival by filling the same inputs a person would. Update() runs Think() on a timer;
 * Think() leaves jump and kick flags and a target run for the getters to hand over.
 */
#include "game/minigames/games/futbol/EnemySoccerInput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"

namespace pofo {

float EnemySoccerInput::Draw() { return random ? random() : engine::Random::value(); }

bool EnemySoccerInput::GetJump() {
    // Reading clears the flag, so one decision gives one jump.
    const bool j = enemyJump;
    enemyJump = false;
    return j;
}

bool EnemySoccerInput::GetKick() {
    const bool k = enemyKick;
    enemyKick = false;
    return k;
}

void EnemySoccerInput::Think() {
    SoccerBall* ball = SoccerBall::instance;
    if (!ball || !controller) return;
    const engine::Vec3 me = transform().position();
    const engine::Vec3 b = ball->transform().position();
    if (controller->IsGrounded() && b.y > me.y && Draw() < 0.15f) enemyJump = true;
    const float towards = b.x >= me.x ? 1.f : -1.f;
    // Of the decisions, 85% chase, 7.5% stand (half of the remaining 15%) and 7.5% retreat.
    if (Draw() < 0.85f) {
        desiredEnemyHorizontal = towards * (0.5f + 0.5f * Draw());
    } else if (Draw() < 0.5f) {
        desiredEnemyHorizontal = 0.f;
    } else {
        desiredEnemyHorizontal = -towards * (0.5f + 0.5f * Draw());
    }
    const float dx = b.x - me.x, dy = b.y - me.y;
    if (std::sqrt(dx * dx + dy * dy) < 1.5f && Draw() < 0.2f) enemyKick = true;
}

void EnemySoccerInput::Update() {
    const float dt = engine::Time::deltaTime();
    updateTimer -= dt;
    if (updateTimer <= 0.f) {
        updateTimer = aiUpdateTime;
        Think();
    }
    // The clamp keeps a long frame from overshooting: 0.2 s would give 1.6, cut to 1.
    enemyHorizontal += (desiredEnemyHorizontal - enemyHorizontal) * std::clamp(dt * 8.f, 0.f, 1.f);
}

}  // namespace pofo
