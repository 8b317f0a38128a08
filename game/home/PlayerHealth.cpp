/*
 * Copies the pet's health to its body materials each frame.
 */
#include "game/home/PlayerHealth.h"

#include "engine/render/Material.h"
#include "game/art/PofoArt.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

void PlayerHealth::Awake() { instance = this; }
void PlayerHealth::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerHealth::Update() {
    healthyLevel = PlayerStatusBars::GetHealth();
    // Entries are dereferenced without a check, so the list must hold no null pointers.
    for (engine::Material* m : rend) m->SetFloat(art::kHealthyLevel, healthyLevel);
}

}  // namespace pofo
