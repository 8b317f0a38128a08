#include "game/pet/PofoFaceParts.h"

#include "engine/core/GameObject.h"
#include "game/pet/LookToTouch.h"
#include "game/pet/PlayerEating.h"
#include "game/ui/PofoIdle.h"

namespace pofo {

void PofoFaceParts::OnEnable() {
    auto* eating = gameObject().GetComponentInParent<PlayerEating>();
    if (!eating) return;
    // A shape shown while a line plays keeps the running lip-sync on the old mouth: it ends
    // with the line.
    if (!eating->talking()) {
        eating->mouthOpen = mouthOpen;
        eating->mouthClosed = mouthClosed;
        eating->mouthMovement = mouthMovement;
    }
    engine::GameObject& pet = eating->gameObject();
    if (auto* look = pet.GetComponentInChildren<LookToTouch>(true)) {
        look->eyes = {eyes};
        look->lookMaterials = {eyesMaterial};
        look->Start();
    }
    if (auto* idle = pet.GetComponentInChildren<PofoIdle>(true)) idle->eyes = eyesMaterial;
}

}  // namespace pofo
