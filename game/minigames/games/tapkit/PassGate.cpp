/*
 * Turns the player's first contact with a trigger into a point, a difficulty step and a sound,
 * then stays shut until it is enabled again.
 */
#include "game/minigames/games/tapkit/PassGate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

void PassGate::Awake() {
    if (!gate) gate = gameObject().GetComponent<engine::Collider2D>();
}

void PassGate::OnEnable() {
    counted_ = false;
    if (gate) gate->SetEnabled(true);
}

void PassGate::OnTriggerEnter2D(engine::Collider2D& other) {
    if (counted_ || !other.gameObject().CompareTag("Player")) return;
    // Set before anything else, so a further contact returns early even if no collider was found
    // to switch off.
    counted_ = true;
    if (gate) gate->SetEnabled(false);
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    if (ramp) DificultyIncreasing::IncreaseDificulty();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("sfx_point");
}

}  // namespace pofo
