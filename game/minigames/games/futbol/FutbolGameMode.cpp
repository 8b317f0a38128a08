/*
 * Applies a mode in one place: the static, the saved setting, which objects show, then the
 * callback.
 */
#include "game/minigames/games/futbol/FutbolGameMode.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"

namespace pofo {

FutbolGameMode::GameMode FutbolGameMode::Saved() {
    return engine::Prefs::GetInt("FutSelectedGameMode", 0) == 1 ? GameMode::Torneo : GameMode::Casual;
}

void FutbolGameMode::SetMode(GameMode mode) {
    // Set before onChanged runs, so a listener calling Tournament() gets the new mode.
    currentGameMode = mode;
    engine::Prefs::SetInt("FutSelectedGameMode", int(mode));
    for (engine::GameObject* g : casualObjects) g->SetActive(mode == GameMode::Casual);
    for (engine::GameObject* g : tournamentObjects) g->SetActive(mode == GameMode::Torneo);
    if (onChanged) onChanged();
}

}  // namespace pofo
