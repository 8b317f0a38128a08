/*
 * A loop refreshes the badge, then sleeps until PofoLevel::hasDisplayUpdated is cleared.
 */
#include "game/ui/CurrentLevelDisplay.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PofoLevel.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

void CurrentLevelDisplay::Awake() { instance_ = this; }

void CurrentLevelDisplay::Start() { engine::StartRoutine(this, Loop()); }

void CurrentLevelDisplay::OnEnable() {
    // Deactivation ends the loop; a badge shown again picks it up where Start left it.
    if (started()) engine::StartRoutine(this, Loop());
}

void CurrentLevelDisplay::Refresh() {
    auto [level, progress] = PofoLevel::GetPlayerLevelInfo();
    if (lvlDisplay) lvlDisplay->SetText(std::to_string(level));
    if (expFillBar) expFillBar->SetFillAmount(progress);
    OnLevelUp.Invoke(level);
    // The first refresh only records the level. Later, going from 3 to 5 gives one pop-up, for
    // level 5.
    if (lastLv == -1) {
        lastLv = level;
    } else if (lastLv < level) {
        lastLv = level;
        PopUpManager::ShowSimplePopUp("SUBISTE DE NIVEL!", "Ahora estás en el nivel " + std::to_string(level) + "!",
                                      "OK!", "levelUp", false);
    }
    // Without this the wait in Loop would end at once and refresh again.
    PofoLevel::hasDisplayUpdated = true;
}

engine::Routine CurrentLevelDisplay::Loop() {
    while (true) {
        Refresh();
        co_await engine::Wait::Until([] { return !PofoLevel::hasDisplayUpdated; });
    }
}

}  // namespace pofo
