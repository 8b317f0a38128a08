/*
 * Shakes the main camera with the explosion preset, and does nothing when no shake is found on it.
 */
#include "game/pet/PetEffects.h"

#include "engine/render/CameraShake.h"

namespace pofo {

void PetEffects::ExplosionShake() {
    if (engine::CameraShake* shake = engine::CameraShake::OnMainCamera()) shake->ShakeOnce(engine::ShakeSettings::Explosion());
}

}  // namespace pofo
