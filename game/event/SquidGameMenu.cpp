/*
 * PlayButton shows the warning, and its confirm action fades to black and calls GoToFirstMinigame.
 * GoToMinigame runs the panel with that challenge's onComplete as the callback, and ChallengeWon
 * moves on to the next index or shows the win screen. current_ follows the run: -1 before it, the
 * index during it, and the number of challenges once the last is won.
 */
#include "game/event/SquidGameMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/event/EventRules.h"
#include "game/event/SGWinScreen.h"
#include "game/event/SquidGameInterPanel.h"
#include "game/event/SquidGameTransition.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void SquidGameMenu::Awake() { instance_ = this; }

void SquidGameMenu::PlayButton() {
    PopUpParameters p;
    p.title = "<color=red>ADVERTENCIA</color>";
    p.message = "Si pierdes en algun desafio, tu Pofo <color=red>MORIRA</color> y TODOS LOS DATOS SE BORRARAN!";
    p.buttonText = "COMENZAR";
    p.sfxName = "Forbidden";
    p.closeOnOk = true;
    p.showCloseButton = true;
    p.closeButtonAction = [] {};
    p.forceChange = true;
    SquidGameMenu* self = this;
    p.buttonAction = [self] {
        // A second confirm during the fade would start the run twice. started_ is never set back,
        // so one menu object starts one run.
        if (self->started_) return;
        self->started_ = true;
        if (self->playButton) self->playButton->SetActive(false);
        if (self->exitButton) self->exitButton->SetActive(false);
        if (PopUpManager* popUps = PopUpManager::instance()) popUps->Hide();
        // The panel is raised before the start screen goes, both at full black, because without a
        // fade back the overlay is dropped right after this.
        auto atBlack = [self] {
            self->GoToFirstMinigame();
            if (self->startScreen) self->startScreen->SetActive(false);
        };
        if (self->squidGameTransition) self->squidGameTransition->FadeToBlack(self->mainMenuAudio, atBlack, false);
        else atBlack();
    };
    if (PopUpManager* popUps = PopUpManager::instance()) popUps->ShowPopUp(p);
}

void SquidGameMenu::ExitButton() { ReturnToMenu(); }

void SquidGameMenu::ReturnToMenu() { engine::SceneManager::LoadScene(0); }

void SquidGameMenu::GoToFirstMinigame() {
    if (squidGameInterPanel) squidGameInterPanel->SetCurrentCoins(0);
    GoToMinigame(0);
}

void SquidGameMenu::GoToMinigame(int index) {
    if (index < 0 || index >= int(minigameEvents.size())) return;
    current_ = index;
    const MinigameEvent& e = minigameEvents[std::size_t(index)];
    auto done = e.onComplete;
    if (squidGameInterPanel) squidGameInterPanel->EnablePanel(e.scoreToAdd, event::PanelLabel(index, e.minigameName), done);
    else if (done) done();
}

void SquidGameMenu::ChallengeWon(int index) {
    // With three challenges, winning index 1 announces index 2, and winning index 2 sets current_
    // to 3.
    if (index + 1 < int(minigameEvents.size())) {
        GoToMinigame(index + 1);
        return;
    }
    current_ = int(minigameEvents.size());
    if (winScreen) winScreen->Show();
}

}  // namespace pofo
