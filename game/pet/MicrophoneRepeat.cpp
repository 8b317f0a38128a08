/*
 * Runs the voice-repeat switch. Turning it on checks the microphone permission, creates the
 * repeater on first need and starts listening; a clip the repeater hands back goes to
 * PlayerEating, which says it with the mouth. The speak button is forced off while the panel is
 * enabled, and closing the panel gives it back, if need be only after the voice falls silent.
 */
#include "game/pet/MicrophoneRepeat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Microphone.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/pet/MouthEmotion.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/SayNashe.h"
#include "game/pet/SpeechRepeater.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/SoundSource.h"

namespace pofo {

using engine::Microphone;
using engine::MicPermission;

namespace {
constexpr engine::Color kNo{1, 0, 0, 1};
constexpr engine::Color kYes{0, 1, 0, 1};

// Waits one frame, then until the repeater's voice is silent, and frees the speak button.
engine::Routine EnableWhenSilent(engine::Ref<SoundSource> voice) {
    co_await engine::Wait::NextFrame();
    // A source that no longer exists counts as silent, so the wait cannot hang on it.
    auto silent = [voice] { return !voice || !voice->IsPlaying(); };
    co_await engine::Wait::Until(silent);
    SayNashe::EnableButton(true);
}
}  // namespace

int MicrophoneRepeat::OutputTypeForState() {
    std::string suffix = PlayerStateAppereance::GetAudioExtensionsByState();
    return suffix == "EVIL" ? 1 : suffix == "RAD" ? 2 : 0;
}

void MicrophoneRepeat::Awake() {
    instance_ = this;
    if (!toggle) return;
    engine::Ref<MicrophoneRepeat> self(this);
    toggle->onValueChanged.AddListener([self](bool on) {
        if (self && !self->switching_) self->StartRecordingToggle(on);
    });
}

void MicrophoneRepeat::SwitchTo(bool on) {
    // Setting the toggle can raise onValueChanged; while this flag is up the listener from Awake
    // ignores it, so a change made by code does not start or stop recording.
    switching_ = true;
    if (toggle) toggle->SetIsOn(on);
    switching_ = false;
    if (toggleText) {
        toggleText->SetText(on ? "SI" : "NO");
        toggleText->color = on ? kYes : kNo;
    }
}

void MicrophoneRepeat::OnEnable() {
    SwitchTo(false);
    SayNashe::EnableButton(false);
}

// Repeated every frame, so a call elsewhere that turns the button on does not last while the panel
// is open.
void MicrophoneRepeat::Update() { SayNashe::EnableButton(false); }

void MicrophoneRepeat::EnsureRepeater() {
    // One repeater serves all later switch-ons, so its listeners are added once. Without a
    // template it stays null, which the other methods check for.
    if (repeater || !repeaterTemplate) return;
    repeater = &repeaterTemplate(transform());
    engine::Ref<MicrophoneRepeat> self(this);
    repeater->onVoiceStarted.AddListener([] { SayNashe::EnableButton(false); });
    repeater->onVoiceEnded.AddListener([self](const engine::audio::ClipPtr& clip) {
        if (self) self->VoiceEnded(clip);
    });
    repeater->onPlaybackEnded.AddListener([self] {
        if (self) self->PlaybackEnded();
    });
}

void MicrophoneRepeat::SwitchedOn() {
    if (musicAudioSource) musicAudioSource->SetActive(false);
    SwitchTo(true);
}

void MicrophoneRepeat::StartRecordingToggle(bool start) {
    if (!start) {
        if (repeater) repeater->StopListening();
        if (musicAudioSource) musicAudioSource->SetActive(true);
        SwitchTo(false);
        return;
    }
    if (Microphone::permission() == MicPermission::Granted) {
        EnsureRepeater();
        engine::StartRoutine(this, ListenSoon());
        SwitchedOn();
        return;
    }
    // The switch shows off while permission is asked for, and goes back on only if it is granted.
    SwitchTo(false);
    if (Microphone::RequestPermission() == MicPermission::Granted) {
        EnsureRepeater();
        SwitchedOn();
        if (repeater) repeater->StartListening();
        return;
    }
    PopUpManager::ShowSimplePopUp(kDeniedTitle, kDeniedMessage, "Ok", "Forbidden", false);
}

engine::Routine MicrophoneRepeat::ListenSoon() {
    co_await engine::Wait::Seconds(0.2f);
    // The player may have switched off meanwhile.
    if (repeater && toggle && toggle->isOn()) repeater->StartListening();
}

void MicrophoneRepeat::VoiceEnded(const engine::audio::ClipPtr& clip) {
    // Set before the short wait in TalkSoon, so a panel closed in between already counts the line
    // as being said and OnDisable does not free the button too early.
    talking = true;
    if (repeater) repeater->outputType = OutputTypeForState();
    if (!clip) {
        // Nothing to say: the speak button must not stay off for a line that never comes.
        PlaybackEnded();
        return;
    }
    engine::StartRoutine(this, TalkSoon(clip));
}

engine::Routine MicrophoneRepeat::TalkSoon(engine::audio::ClipPtr clip) {
    co_await engine::Wait::Seconds(0.01f);
    if (PlayerEating* eating = PlayerEating::instance())
        eating->Talk(repeater ? repeater->source() : nullptr, clip, MouthEmotion::Happy, nullptr, 1.f);
}

void MicrophoneRepeat::PlaybackEnded() {
    talking = false;
    // With the panel open the button has to stay off; it is freed here only when the panel was
    // closed during the line.
    if (!isActiveAndEnabled()) SayNashe::EnableButton(true);
}

void MicrophoneRepeat::OnDisable() {
    if (musicAudioSource) musicAudioSource->SetActive(true);
    // Read before StopListening below, which ends the very state it asks about.
    bool wasListening = repeater && repeater->IsListening();
    SwitchTo(false);
    if (repeater) repeater->StopListening();
    SayNashe* speak = SayNashe::instance();
    if (!speak || !speak->isActiveAndEnabled()) {
        engine::Log::Warning("MicrophoneRepeat: no speak button to give back");
        return;
    }
    if (!talking) SayNashe::EnableButton(true);
    if (wasListening) return;
    if (!repeater || !repeater->source()) {
        SayNashe::EnableButton(true);
        return;
    }
    // The wait runs on the speak button's component because this one is being disabled; hence the
    // check above that the button is active.
    engine::StartRoutine(speak, EnableWhenSilent(repeater->source()));
}

}  // namespace pofo
