/*
 * A challenge goes from Idle through HowTo to Playing and ends as Won or Lost. Begin shows the
 * notice, its button calls StartGame, and the running challenge ends through StopGame, which
 * branches to GameWin or GameLose. StartGame and StopGame check state_ first, so a call out of
 * turn changes nothing. onStopGame fires before the event of the outcome.
 */
#include "game/event/SquidGameMinigameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/event/SquidGameDieAnimSequence.h"
#include "game/event/SquidGameTimeToGameOver.h"
#include "game/event/SquidGameTransition.h"
#include "game/event/SquidGamesGameOver.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace pofo {

const char* SquidGameMinigameManager::StateName() const {
    switch (state_) {
        case ChallengeState::Idle: return "idle";
        case ChallengeState::HowTo: return "howto";
        case ChallengeState::Playing: return "play";
        case ChallengeState::Won: return "won";
        case ChallengeState::Lost: return "lost";
    }
    return "?";
}

void SquidGameMinigameManager::Begin() {
    state_ = ChallengeState::HowTo;
    if (gameMusicAudio) gameMusicAudio->Play();
    PopUpParameters p;
    p.title = "COMO JUGAR";
    p.message = gameDesc;
    p.buttonText = "OK";
    p.sfxName = "sfx_swoosh";
    p.closeOnOk = true;
    p.showCloseButton = false;
    p.forceChange = true;
    SquidGameMinigameManager* self = this;
    p.buttonAction = [self] { self->StartGame(); };
    // With no popup manager the challenge starts without its notice instead of staying in HowTo.
    if (PopUpManager* popUps = PopUpManager::instance()) popUps->ShowPopUp(p);
    else StartGame();
}

void SquidGameMinigameManager::StartGame() {
    // A repeated OK finds the state past HowTo, so onStartGame does not fire twice.
    if (state_ != ChallengeState::HowTo) return;
    state_ = ChallengeState::Playing;
    if (minigameUI) minigameUI->SetActive(true);
    if (timer) timer->gameObject().SetActive(true);
    onStartGame.Invoke();
}

bool SquidGameMinigameManager::StopGame(bool win) {
    if (state_ != ChallengeState::Playing) return false;
    // Set before the timer stops and the listeners run, so a StopGame called from one of them is
    // turned away.
    state_ = win ? ChallengeState::Won : ChallengeState::Lost;
    if (timer) timer->StopTimer();
    engine::Log::Info(std::string("Event: challenge ") + (win ? "won" : "lost"));
    onStopGame.Invoke();
    if (win) GameWin();
    else GameLose();
    return true;
}

void SquidGameMinigameManager::GameWin() {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) {
        bank->PlaySound("Confetti");
        bank->PlaySound("crowdCheering");
    }
    engine::StartRoutine(this, WinThenNext());
}

engine::Routine SquidGameMinigameManager::WinThenNext() {
    if (winText) winText->SetActive(true);
    co_await engine::Wait::Seconds(kBannerSeconds);
    if (winText) winText->SetActive(false);
    // The banner's 1.5 s and this 1 s without it add up to the 2.5 s of kWinDelay.
    co_await engine::Wait::Seconds(kWinDelay - kBannerSeconds);
    SquidGameMinigameManager* self = this;
    // Runs at full black, so the UI is not seen to vanish; without a transition it runs at once.
    auto next = [self] {
        if (self->minigameUI) self->minigameUI->SetActive(false);
        self->onGameWin.Invoke();
    };
    if (SquidGameTransition::instance) SquidGameTransition::instance->FadeToBlack(gameMusicAudio, next, false);
    else next();
}

void SquidGameMinigameManager::GameLose() {
    // The wipe is part of the decision: the death sequence is only its presentation.
    SquidGamesGameOver::EliminateAllInfo();
    if (gameMusicAudio) gameMusicAudio->Stop();
    if (minigameUI) minigameUI->SetActive(false);
    // Listeners find the save already wiped and the UI hidden, and run before the death sequence
    // starts.
    onGameLose.Invoke();
    if (gameOverSequence) gameOverSequence->Play();
}

}  // namespace pofo
