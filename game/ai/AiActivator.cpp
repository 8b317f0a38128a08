/*
 * Switches the AI chat on and off and plays its sentences through one voice source, which Awake
 * creates. The toggle's listener leads to StartChatToggle, which swaps the chat and the microphone
 * button, while ChatTalk plays a clip, feeds the dialog box and arranges the finish callback. The
 * pet's hooks are optional, and each is tested before it is called.
 */
#include "game/ai/AiActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ai/AiDialogBox.h"
#include "game/ai/PiperChat.h"
#include "game/ai/PiperManager.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void AiActivator::Awake() {
    instance_ = this;
    if (piperPrefab) piper = piperPrefab->GetComponent<PiperManager>();
    // One output for every sentence, sped up: the voice sounds quicker and higher than the model.
    engine::GameObject& voice = engine::GameObject::Create("AiVoice", &gameObject().transform());
    source = &voice.AddComponent<SoundSource>();
    source->SetPitch(kVoicePitch);
    source->SetOutputGroup(normalMixer);
    if (toggle) toggle->onValueChanged.AddListener([this](bool on) { StartChatToggle(on); });
}

void AiActivator::OnEnable() {
    // Set without notifying, or the listener from Awake would run StartChatToggle.
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    ChangeText(false);
}

void AiActivator::OnDisable() {
    if (toggle) toggle->SetIsOnWithoutNotify(false);
    StartChatToggle(false);
    engine::ui::Button* sayNashe = pet.sayNasheButton.get();
    if (sayNashe && sayNashe->gameObject().activeInHierarchy()) {
        // StartChatToggle returns early when the chat was already off and then does not stop the
        // voice, so a clip may still be playing here.
        if (source && source->IsPlaying()) {
            // This object is going inactive, so the wait runs on the button's own object.
            engine::StartRoutine(sayNashe, EnableSayNasheAfterVoice());
        } else {
            sayNashe->SetInteractable(true);
        }
    }
}

void AiActivator::OnDestroy() {
    // A newer object may have taken over instance_ in its Awake; only the current holder clears
    // it.
    if (instance_.get() == this) instance_ = nullptr;
}

engine::Routine AiActivator::EnableSayNasheAfterVoice() {
    co_await engine::Wait::NextFrame();
    SoundSource* voice = source;
    auto quiet = [voice] { return !voice || !voice->IsPlaying(); };
    co_await engine::Wait::Until(quiet);
    if (engine::ui::Button* sayNashe = pet.sayNasheButton.get()) sayNashe->SetInteractable(true);
}

void AiActivator::ChangeText(bool on) {
    if (!toggleText) return;
    toggleText->SetText(on ? "SI" : "NO");
    toggleText->color = on ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
}

void AiActivator::StartChatToggle(bool start) {
    // A repeated call refreshes the label and nothing else, so OnDisable can ask for "off"
    // whatever the state.
    if (start == chatOn_) {
        ChangeText(start);
        return;
    }
    chatOn_ = start;
    ++session_;
    if (start) {
        if (pet.startRecordingToggle) pet.startRecordingToggle(false);
        if (pet.showMicrophoneButton) pet.showMicrophoneButton(false);
        if (piperChat) piperChat->gameObject().SetActive(true);
        ChangeText(true);
        if (toggle) toggle->SetIsOnWithoutNotify(true);
    } else {
        if (pet.showMicrophoneButton) pet.showMicrophoneButton(true);
        if (piperChat) piperChat->gameObject().SetActive(false);
        if (dialogBox) dialogBox->Hide();
        if (source) source->Stop();
        ChangeText(false);
    }
}

// The pet's own suffix goes before the stored state. A stored 2 gives "RAD" and so radMixer; 0 or
// an unknown number gives normalMixer.
std::string AiActivator::VoiceGroup() const {
    std::string suffix;
    if (pet.stateSuffix) {
        suffix = pet.stateSuffix();
    } else {
        const int state = engine::Prefs::GetInt("CurrentPofoState", 0);
        suffix = state == 1 ? "EVIL" : state == 2 ? "RAD" : "";
    }
    return suffix == "EVIL" ? demonMixer : suffix == "RAD" ? radMixer : normalMixer;
}

// Without a source or a clip it returns at once and onFinish is not run. Otherwise onFinish goes
// either to the pet's talk hook or to WaitForClip, not to both.
SoundSource* AiActivator::ChatTalk(engine::audio::ClipPtr clip, const std::string& text, std::function<void()> onFinish) {
    if (!source || !clip) return source;
    lastGroup_ = VoiceGroup();
    source->SetOutputGroup(lastGroup_);
    source->clip = clip;
    source->Play();
    // Pitch shortens playback, so the time is length divided by pitch: at a pitch of 1.5, a 3
    // second clip would last 2 seconds.
    if (dialogBox) dialogBox->Talk(text, clip->Length() / kVoicePitch);
    if (pet.talk) pet.talk(*source, clip, kVoicePitch, std::move(onFinish));
    else engine::StartRoutine(this, WaitForClip(clip, std::move(onFinish)));
    return source;
}

engine::Routine AiActivator::WaitForClip(engine::audio::ClipPtr clip, std::function<void()> onFinish) {
    co_await engine::Wait::Seconds(clip->Length() / kVoicePitch);
    if (onFinish) onFinish();
}

void AiActivator::Loading() {
    if (dialogBox) dialogBox->Loading();
}

}  // namespace pofo
