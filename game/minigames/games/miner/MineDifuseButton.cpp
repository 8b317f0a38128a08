/*
 * Fills while a pointer or the D key holds it, and defuses through MinerPlayer when full. The two
 * inputs are tracked apart and combined in isHolding, which also starts and stops the sound.
 */
#include "game/minigames/games/miner/MineDifuseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/miner/MinerPlayer.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void MineDifuseButton::ResetButton() {
    fill = 0.f;
    finished = false;
    // Rebuilt from both inputs, so a hold already under way counts for the next explosive.
    isHolding = pointerHeld_ || keyHeld_;
    if (fillImage) fillImage->SetFillAmount(0.f);
}

void MineDifuseButton::StartHolding() {
    isHolding = true;
    if (audioSource) audioSource->Play();
}

void MineDifuseButton::NotHolding() {
    isHolding = false;
    if (audioSource) audioSource->Stop();
}

void MineDifuseButton::OnPointerDown(engine::ui::PointerEventData&) {
    pointerHeld_ = true;
    StartHolding();
}

void MineDifuseButton::OnPointerUp(engine::ui::PointerEventData&) {
    pointerHeld_ = false;
    // Letting go of the pointer changes nothing while D is still down.
    if (!keyHeld_) NotHolding();
}

void MineDifuseButton::OnDisable() {
    // A release while disabled could go unnoticed, so neither input stays marked as held.
    pointerHeld_ = keyHeld_ = false;
    NotHolding();
}

void MineDifuseButton::Update() {
    const bool key = MinigameMenu::GameInputAllowed() && engine::Input::GetKey("d");
    if (key && !keyHeld_) {
        keyHeld_ = true;
        StartHolding();
    } else if (!key && keyHeld_) {
        keyHeld_ = false;
        if (!pointerHeld_) NotHolding();
    }
    if (finished) return;
    // Adds elapsed seconds, so 1.0 means one unbroken second; blocked input empties it too.
    if (isHolding && MinigameMenu::GameInputAllowed()) fill += engine::Time::deltaTime();
    else fill = 0.f;
    if (fillImage) fillImage->SetFillAmount(fill < 1.f ? fill : 1.f);
    if (fill < 1.f) return;
    finished = true;
    NotHolding();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("levelUp");
    MinerPlayer* miner = MinerPlayer::instance;
    if (miner) miner->DifuseBomb();
    gameObject().SetActive(false);
}

}  // namespace pofo
