/*
 * Passes the end of the clock to the manager with win as outcome.
 */
#include "game/event/SquidGameTimeToGameOver.h"

#include "game/event/SquidGameMinigameManager.h"

namespace pofo {

void SquidGameTimeToGameOver::TimesUp() {
    if (minigameManager) minigameManager->StopGame(win);
}

}  // namespace pofo
