/*
 * Both entries store the job flag and a scene index in MinigameMenu::openParams, then load the
 * game by its build index. The store comes first because the loaded game relies on the flag:
 * GameplayStats triples points by it and GameOverPanel credits the job.
 */
#include "game/minigames/framework/ArcadeGames.h"

#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/goals/JobManager.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/core/SceneManagerUtils.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
float ArcadeGames::LiveEnergy() {
    if (PlayerStatusBars::instance && PlayerStatusBars::instance->energyBar)
        return PlayerStatusBars::instance->energyBar->fillAmount();
    // With no stored energy the level counts as half full, which passes the 0.15 gate.
    return engine::Prefs::GetFloat("Energy", 0.5f);
}

bool ArcadeGames::LoadGame(int buildIndex) {
    if (LiveEnergy() < kMinEnergy) {
        PopUpManager::ShowTiredPopUp();
        return false;
    }
    MinigameMenu::openParams = {JobManager::currentJob() != 0 && JobManager::IsCurrentJobMinigame(buildIndex), 0};
    engine::SceneManager::LoadScene(buildIndex);
    return true;
}

void PlayMode::OpenMinigameAsJob(int gameIndex, int jobType) {
    MinigameMenu::openParams = {jobType != 0 && jobType == JobManager::currentJob(),
                                SceneManagerUtils::GetCurrentSceneIndex()};
    engine::SceneManager::LoadScene(gameIndex);
}

}  // namespace pofo
