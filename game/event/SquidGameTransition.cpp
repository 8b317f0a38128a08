/*
 * Each fade is a routine that sets the overlay once a frame through Show, which also switches the
 * overlay object on and off. ToBlack starts the audio fade beside itself, runs the callback at
 * full black, then awaits FromBlack or hides the overlay.
 */
#include "game/event/SquidGameTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/SoundSource.h"

namespace pofo {

SquidGameTransition* SquidGameTransition::instance = nullptr;

void SquidGameTransition::Awake() { instance = this; }
void SquidGameTransition::OnDestroy() {
    // An old object destroyed after a new one's Awake must not clear the new one's pointer.
    if (instance == this) instance = nullptr;
}

float SquidGameTransition::alpha() const {
    return canvasGroup && canvasGroup->gameObject().activeSelf() ? canvasGroup->alpha : 0.f;
}

void SquidGameTransition::Show(bool on, float a) {
    if (!canvasGroup) return;
    canvasGroup->alpha = a;
    canvasGroup->gameObject().SetActive(on);
}

void SquidGameTransition::FadeToBlack(SoundSource* audio, Action done, bool fadeBack) {
    engine::StartRoutine(this, ToBlack(audio, std::move(done), fadeBack));
}

void SquidGameTransition::FadeFromBlack(Action done) { engine::StartRoutine(this, FromBlack(std::move(done))); }

void SquidGameTransition::FadeOutAudio(SoundSource* audio, float seconds) {
    if (audio) engine::StartRoutine(this, AudioOut(audio, seconds));
}

engine::Routine SquidGameTransition::ToBlack(SoundSource* audio, Action done, bool fadeBack) {
    Show(true, 0.f);
    // Runs as its own routine and, at 1.4 s against 1.5 s, is due to end just before the callback.
    FadeOutAudio(audio, kAudioFadeSeconds);
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        Show(true, std::clamp(t / kFadeSeconds, 0.f, 1.f));
        co_await engine::Wait::NextFrame();
    }
    // The last step of the loop can stop short of 1, so full black is set before the callback
    // changes the screen.
    Show(true, 1.f);
    if (done) done();
    if (fadeBack) co_await FromBlack(nullptr);
    else Show(false, 0.f);
}

engine::Routine SquidGameTransition::FromBlack(Action done) {
    Show(true, 1.f);
    for (float t = 0; t < kFadeSeconds; t += engine::Time::deltaTime()) {
        Show(true, 1.f - std::clamp(t / kFadeSeconds, 0.f, 1.f));
        co_await engine::Wait::NextFrame();
    }
    Show(false, 0.f);
    if (done) done();
}

engine::Routine SquidGameTransition::AudioOut(SoundSource* audio, float seconds) {
    const float from = audio->volume;
    for (float t = 0; t < seconds; t += engine::Time::deltaTime()) {
        audio->SetVolume(from * (1.f - t / seconds));
        co_await engine::Wait::NextFrame();
    }
    audio->Stop();
    // Restored after the stop, so the next play is not silent.
    audio->SetVolume(from);
}

}  // namespace pofo
