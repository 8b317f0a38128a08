#include "game/minigames/framework/MinigameShake.h"

// NOTE: the engine's camera shake joins on its own branch; until it is merged these shake nothing.
namespace pofo {

void MinigameShake::Explosion() {}
void MinigameShake::Light() {}

}  // namespace pofo
