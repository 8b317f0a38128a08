/*
 * Passes the pet's dirt and foam levels to its body materials each frame.
 */
#include "game/home/PlayerCleaning.h"

#include "engine/render/Material.h"
#include "game/art/PofoArt.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

void PlayerCleaning::Awake() { instance = this; }
void PlayerCleaning::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerCleaning::Update() {
    // Cleanness of 0.75 gives a dirt level of 0.25. The foam level is only read here, so its value
    // persists until other code changes it.
    dirtyLevel = 1.f - PlayerStatusBars::GetCleanness();
    for (engine::Material* m : rend) {
        m->SetFloat(art::kDirtyLevel, dirtyLevel);
        m->SetFloat(art::kSoapLevel, soapLevel);
    }
}

}  // namespace pofo
