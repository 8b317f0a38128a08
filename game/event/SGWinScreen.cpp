/*
 * Pays the prize, then stages the win. Show does the lasting work at once, in the order balance,
 * happiness, save, and then starts Run, which handles sound, camera and panel. ExitButton loads
 * scene 0, through a fade to black when a transition exists and directly when not.
 */
#include "game/event/SGWinScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/EconomySystem.h"
#include "game/event/EventRules.h"
#include "game/event/SquidGameTransition.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/SoundSource.h"
#include "engine/store/Prefs.h"

namespace pofo {

void SGWinScreen::SetHappy() { PlayerStatusBars::StaticSetHappiness(1.f); }

void SGWinScreen::Show() {
    // Nothing sets shown_ back to false, so a repeated call can't pay the prize again.
    if (shown_) return;
    shown_ = true;
    const int balance = EconomySystem::GetCurrentMoney();
    // The sum depends on the balance before payment: to end at a prize of 50000 from -200, it has
    // to be 50200.
    event::PayWide(event::PrizeToAdd(balance, prize));
    SetHappy();
    // Comes after both changes and before the animation, so the save doesn't wait for Run.
    engine::Prefs::Save();
    engine::Log::Info("Event: won; coins " + std::to_string(balance) + " -> " + std::to_string(EconomySystem::GetCurrentMoney()));
    engine::StartRoutine(this, Run());
}

engine::Routine SGWinScreen::Run() {
    if (winAudio) winAudio->Play();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("crowdCheering");
    if (SquidGameTransition::instance) SquidGameTransition::instance->FadeFromBlack(nullptr);
    if (winPanel) {
        // Made clear before it is switched on, so the panel doesn't show at full strength for a
        // frame.
        winPanel->alpha = 0;
        winPanel->gameObject().SetActive(true);
    }
    engine::Transform* t = cam ? &cam->transform() : nullptr;
    const engine::Vec3 from = t ? t->localPosition() : engine::Vec3{};
    constexpr float kPullSeconds = 1.f, kPanelSeconds = 1.5f, kPullZ = -17.f;
    // One clock drives both motions: the camera is done after 1 s, while the panel goes on to 1.5
    // s and is half visible at 0.75 s.
    for (float e = 0; e < kPanelSeconds; e += engine::Time::deltaTime()) {
        if (t && e < kPullSeconds) {
            engine::Vec3 p = from;
            p.z = from.z + (kPullZ - from.z) * engine::Evaluate(engine::Ease::OutSine, e / kPullSeconds);
            t->SetLocalPosition(p);
        }
        if (winPanel) winPanel->alpha = e / kPanelSeconds;
        co_await engine::Wait::NextFrame();
    }
    if (t) t->SetLocalPosition({from.x, from.y, kPullZ});
    if (winPanel) winPanel->alpha = 1;
}

void SGWinScreen::ExitButton() {
    // Hidden first, so a second press can't start another exit while the fade runs.
    if (exitButton) exitButton->SetActive(false);
    auto home = [] { engine::SceneManager::LoadScene(0); };
    if (SquidGameTransition::instance) SquidGameTransition::instance->FadeToBlack(winAudio, home, true);
    else home();
}

}  // namespace pofo
