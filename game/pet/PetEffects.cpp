#include "game/pet/PetEffects.h"

namespace pofo {

// NOTE: waits for the engine's camera shake; until it lands the flash plays without a shake.
void PetEffects::ExplosionShake() {}

}  // namespace pofo
