#include "game/minigames/framework/PauseMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

void PauseMenu::OnEnable() {
    ogTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.f);
}

void PauseMenu::Resume() {
    // Paused while the clock was already stopped (an ad, a panel): resuming must not leave
    // the game frozen.
    engine::Time::SetTimeScale(ogTimeScale > 0 ? ogTimeScale : 1.f);
    gameObject().SetActive(false);
}

void PauseMenu::Restart() {
    engine::Time::SetTimeScale(1.f);
    MinigameMenu::ResetMinigame();
}

void PauseMenu::Quit() {
    engine::Time::SetTimeScale(1.f);
    MinigameMenu::ReturnToMenu();
}

}  // namespace pofo
