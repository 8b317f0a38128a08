/*
 * Show raises the overlay at alpha 0 and FadeIn brings it to 1 over four seconds; GoHome then
 * loads scene 0. EliminateAllInfo is static and independent of both, so the wipe needs no instance
 * of this screen.
 */
#include "game/event/SquidGamesGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DeletePofoSaves.h"

namespace pofo {

void SquidGamesGameOver::EliminateAllInfo() {
    engine::Log::Info("Event: Pofo died; the saved state is wiped");
    DeletePofoSaves::DeleteAll();
}

void SquidGamesGameOver::Show() {
    // FadeIn uses canvasGroup without a test and relies on this one.
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->gameObject().SetActive(true);
    engine::StartRoutine(this, FadeIn());
}

engine::Routine SquidGamesGameOver::FadeIn() {
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        canvasGroup->alpha = t / kFadeSeconds;
        co_await engine::Wait::NextFrame();
    }
    canvasGroup->alpha = 1;
}

void SquidGamesGameOver::GoHome() { engine::SceneManager::LoadScene(0); }

}  // namespace pofo
