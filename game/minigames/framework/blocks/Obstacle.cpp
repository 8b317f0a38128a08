/*
 * Reacts to the moments of an obstacle's life: being switched on picks its look, and the player
 * entering its trigger scores. Pickups get their spin every frame.
 */
#include "game/minigames/framework/blocks/Obstacle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void ObstaclePoints::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    // Difficulty rises on each pass, even when no GameplayStats exists to take the point.
    DificultyIncreasing::IncreaseDificulty();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_point");
}

void ObstacleRandomAppereance::OnEnable() {
    if (rotate3d)
        transform().SetLocalEulerAngles(
            {float(engine::Random::Range(0, 360)), float(engine::Random::Range(0, 360)), float(engine::Random::Range(0, 360))});
    if (obstacles.empty()) return;
    // The upper bound is left out, so three looks draw 0, 1 or 2.
    const int shown = engine::Random::Range(0, int(obstacles.size()));
    for (int i = 0; i < int(obstacles.size()); ++i)
        if (obstacles[size_t(i)]) obstacles[size_t(i)]->SetActive(i == shown);
}

void PowerUpRotate::Update() {
    // Worked out from the total time, not added up per frame, so the frame rate doesn't change the
    // spin and any rotation set elsewhere is overwritten.
    const float t = float(engine::Time::time()) * speed;
    transform().SetLocalEulerAngles({dir_x * t, dir_y * t, dir_z * t});
}

}  // namespace pofo
