/*
 * Runs a minigame scene from its start menu to its end. Play hides the menu, goes through the
 * power-up choice if there is one, then shows the gameplay panel and tells the listeners. The
 * static functions reach the scene through the shared instance, set in Awake.
 */
#include "game/minigames/framework/MinigameMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GamePowerups.h"
#include "game/minigames/framework/MinigameSongs.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {

std::string MinigameMenu::GetHighscorePref() { return GetHighscorePref(SceneManagerUtils::GetCurrentSceneIndex()); }

std::string MinigameMenu::GetHighscorePref(int minigameId) { return SceneManagerUtils::GetHighscorePref(minigameId); }

int MinigameMenu::GetHighscore(int minigameId) { return SceneManagerUtils::GetHighscore(minigameId); }

bool MinigameMenu::isMenuOpen() { return instance && instance->gameObject().activeInHierarchy(); }

bool MinigameMenu::GameInputAllowed() {
    return !isMenuOpen() && !GameOverPanel::isGameOver() && engine::Time::timeScale() > 0;
}

void MinigameMenu::GameOver() {
    if (instance && instance->gameOverPanel) instance->gameOverPanel->SetActive(true);
}

void MinigameMenu::PlayButton() {
    gameObject().SetActive(false);
    if (powerupsMenu) {
        // The callback runs on this component after its object was deactivated, so the menu must
        // be hidden and not destroyed.
        powerupsMenu->ActivateMenu([this] { StartMinigame(); });
        return;
    }
    StartMinigame();
}

void MinigameMenu::StartMinigame() {
    if (MinigameSongs::instance) MinigameSongs::instance->GameEffects(1.f);
    if (gameplayPanel) gameplayPanel->SetActive(true);
    // Fired last, so listeners find the gameplay panel already active.
    onPlay.Invoke();
}

void MinigameMenu::ResetMinigame() {
    engine::SceneManager::LoadScene(engine::SceneManager::activeScene().buildIndex());
}

void MinigameMenu::ReturnToMenu() { engine::SceneManager::LoadScene(openParams.Item2); }

void MinigameMenu::Awake() { instance = this; }

void MinigameMenu::OnEnable() {
    if (!highscoreText) return;
    const int record = GetHighscore(SceneManagerUtils::GetCurrentSceneIndex());
    engine::GameObject* box = highscoreText->gameObject().parentObject();
    // A record of 0 hides the whole box, not just the number.
    if (box) box->SetActive(record > 0);
    if (record > 0) highscoreText->SetText(std::to_string(record));
}

void MinigameMenu::OnDestroy() {
    // If another menu has already taken over the instance, this one must not clear it.
    if (instance == this) instance = nullptr;
}

}  // namespace pofo
