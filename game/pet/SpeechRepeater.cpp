/*
 * Records what is said to the pet and plays it back. The microphone reports the end of a voice,
 * the phrase becomes a clip, listeners hear of it, and the child source then plays it. Update
 * notices when that source falls silent and raises onPlaybackEnded. Awake must run first, since it
 * makes the source and joins the microphone's static events, which OnDestroy leaves again.
 */
#include "game/pet/SpeechRepeater.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/platform/Microphone.h"
#include "game/ui/SoundSource.h"

namespace pofo {

using engine::Microphone;

void SpeechRepeater::Awake() {
    auto& voice = engine::GameObject::Create("Voice", &transform());
    source_ = &voice.AddComponent<SoundSource>();
    startedId_ = Microphone::onVoiceStarted().AddListener([this] { onVoiceStarted.Invoke(); });
    // Both listeners capture a bare this, so OnDestroy has to remove them by the ids kept here.
    endedId_ = Microphone::onVoiceEnded().AddListener([this](const engine::VoicePhrase* phrase) {
        // The counter rises before the name is made, so the first clip is "Repeat1"; a null phrase
        // uses up no number.
        VoiceEnded(phrase ? Microphone::ToClip(*phrase, "Repeat" + std::to_string(++phrases_)) : nullptr);
    });
}

void SpeechRepeater::OnDestroy() {
    Microphone::onVoiceStarted().RemoveListener(startedId_);
    Microphone::onVoiceEnded().RemoveListener(endedId_);
    if (IsListening()) Microphone::StopListening();
}

void SpeechRepeater::StartListening() {
    // The microphone stays deaf while the repeated voice sounds.
    engine::Ref<SpeechRepeater> self(this);
    // OnDestroy does not clear this test itself, so it holds a Ref and answers false once the
    // component is gone.
    Microphone::SuppressWhile([self] { return self && self->playing(); });
    if (!Microphone::StartListening()) engine::Log::Warning("SpeechRepeater: the microphone did not start");
}

void SpeechRepeater::StopListening() {
    Microphone::StopListening();
    Microphone::SuppressWhile(nullptr);
}

bool SpeechRepeater::IsListening() const { return Microphone::listening(); }

bool SpeechRepeater::playing() const { return source_ && source_->IsPlaying(); }

void SpeechRepeater::VoiceEnded(const engine::audio::ClipPtr& clip) {
    // The handlers choose the voice first.
    onVoiceEnded.Invoke(clip);
    // Listeners have been told even when there is no clip; only the playback is skipped.
    if (!clip || !source_) return;
    // Keeps the index inside the three voice groups: 5 becomes 2, "VoiceRad", and -1 becomes 0,
    // "VoiceNormal".
    int type = std::clamp(outputType, 0, 2);
    source_->SetOutputGroup(kVoiceGroups[type]);
    source_->SetVolume(volume);
    source_->SetPitch(1.f);
    source_->clip = clip;
    source_->Play();
    // Remembers that a playback was started, while playing() asks the source; Update sees the end
    // when the two differ.
    playing_ = true;
    ++repeats_;
}

float SpeechRepeater::outputLevel() const {
    if (!source_) return 0.f;
    std::vector<float> samples(2048);
    source_->GetOutputData(samples);
    float peak = 0;
    // Takes the size of the swing, not its sign: samples of -0.6 and 0.4 give a peak of 0.6.
    for (float v : samples) peak = std::max(peak, std::abs(v));
    return peak;
}

void SpeechRepeater::Update() {
    if (playing_ && !playing()) {
        // Cleared before the handlers run, so one ending raises the event once.
        playing_ = false;
        onPlaybackEnded.Invoke();
    }
}

}  // namespace pofo
