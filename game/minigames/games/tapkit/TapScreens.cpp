/*
 * Builds the double-points offer, which looks up GameplayStats when it is applied, not when it is
 * created.
 */
#include "game/minigames/games/tapkit/TapScreens.h"

#include "game/minigames/framework/GameplayStats.h"

namespace pofo {

PowerupOffer DoublePointsOffer() {
    return {"PUNTOS x2", &art::DoublePowerupIcon(), [] {
                if (GameplayStats::instance) GameplayStats::instance->DoubleScore();
            }};
}

}  // namespace pofo
