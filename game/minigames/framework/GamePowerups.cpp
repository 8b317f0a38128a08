/*
 * Offers power-ups during a countdown and starts the game through the close action given to
 * ActivateMenu. Enabling the object starts the clock and Update closes the menu when it runs out.
 * Choosing a power-up leads through an ad to Rewarded, which stops the clock and shows a notice
 * whose button applies the effect and closes. The closing_ flag makes the paths to CloseMenu end
 * in a single close.
 */
#include "game/minigames/framework/GamePowerups.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

void GamePowerups::ActivateMenu(std::function<void()> closeAction) {
    // Stored before activation, because OnEnable starts the countdown that ends by calling it.
    onClose_ = std::move(closeAction);
    closing_ = false;
    gameObject().SetActive(true);
}

void GamePowerups::OnEnable() {
    closing_ = false;
    if (canvasGroup) {
        canvasGroup->alpha = 0.f;
        engine::ui::CanvasGroup* group = canvasGroup;
        engine::Tweens::Float(&gameObject(), 0.f, 1.f, 0.25f, [group](float a) { group->alpha = a; });
    }
    time_ = float(seconds);
    counting_ = true;
}

void GamePowerups::Update() {
    if (!counting_) return;
    if (time_ > 0) {
        time_ -= engine::Time::deltaTime();
        if (timeFill) timeFill->SetFillAmount(seconds > 0 ? time_ / float(seconds) : 0.f);
        // Rounded up, so 1.2 seconds left shows 2; the max keeps the last frame's overshoot from
        // going below 0.
        if (timeText) timeText->SetText(std::to_string(int(std::ceil(std::max(time_, 0.f)))));
    }
    if (time_ <= 0) CloseMenu(nullptr);
}

void GamePowerups::ActivatePowerup(int index) {
    if (index < 0 || index >= int(powerupEvents.size())) {
        engine::Log::Error("Power-up " + std::to_string(index) + " is not offered here");
        return;
    }
    // counting_ is also false while the reward notice is up, which blocks a second choice.
    if (closing_ || !counting_) return;
    engine::Ref<GamePowerups> self(this);
    PopUpManager::ShowRewardedAd(
        [self, index] {
            if (GamePowerups* menu = self.get()) menu->Rewarded(index);
        },
        nullptr);
}

void GamePowerups::Rewarded(int index) {
    if (closing_) return;
    // Stops Update from timing the menu out while the player reads the notice.
    counting_ = false;
    PopUpParameters p;
    p.title = "POWERUP ACTIVADO!";
    p.message = "Activaste el powerup para esta partida!";
    p.buttonText = "COMENZAR!";
    p.sfxName = "levelUp";
    p.closeOnOk = true;
    p.showCloseButton = false;
    p.okButtonIsAd = false;
    // Forced: if another notice were up, the menu would wait for a button that never comes.
    p.forceChange = true;
    engine::Ref<GamePowerups> self(this);
    p.buttonAction = [self, index] {
        GamePowerups* menu = self.get();
        if (!menu || menu->closing_) return;
        const Powerup entry = menu->powerupEvents[size_t(index)];
        // The effect goes first, because CloseMenu runs the action that starts the game.
        if (entry.onPowerupAct) entry.onPowerupAct();
        menu->CloseMenu(entry.icon);
    };
    p.closeButtonAction = [] {};
    if (PopUpManager* manager = PopUpManager::instance()) {
        manager->ShowPopUp(p);
    } else {
        // No pop-up canvas in this scene: apply at once rather than leave the game unstarted.
        p.buttonAction();
    }
}

void GamePowerups::CloseMenu(const engine::Drawing* icon) {
    if (closing_) return;
    closing_ = true;
    counting_ = false;
    if (previewPowerup) previewPowerup->SetIcon(icon);
    // Moved out and cleared before the call, so the action runs once even if it reaches back into
    // this menu. It runs before the fade, not after it.
    auto close = std::move(onClose_);
    onClose_ = nullptr;
    if (close) close();
    engine::GameObject* menu = &gameObject();
    if (!canvasGroup) {
        menu->SetActive(false);
        return;
    }
    engine::ui::CanvasGroup* group = canvasGroup;
    engine::Tweens::Float(menu, group->alpha, 0.f, 0.25f, [group](float a) { group->alpha = a; })
        .OnComplete([menu] { menu->SetActive(false); });
}

}  // namespace pofo
