/*
 * Plays clips through an engine audio source that is made in Awake when a mixer exists, or
 * otherwise by the first play that finds one. Play and PlayOneShot both go through Ready, which
 * copies the public fields and the pitch into that source. The setters store their value and also
 * pass it to a live source, so a change is heard at once and survives the next play.
 */
#include "game/ui/SoundSource.h"

#include "engine/app/AudioService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundLibrary.h"

namespace pofo {
namespace {
// Borrowed, not owned: it must stay alive while installed. Installing null goes back to the app's
// mixer.
engine::audio::Mixer* installed = nullptr;
}  // namespace

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

engine::audio::Mixer* SoundSource::ActiveMixer() {
    if (installed) return installed;
    return engine::AudioService::running() ? &engine::AudioService::mixer() : nullptr;
}

void SoundSource::InstallMixer(engine::audio::Mixer* mixer) { installed = mixer; }

engine::audio::ClipPtr SoundSource::Clip(const std::string& name) {
    if (!engine::AudioService::running()) return nullptr;
    return engine::AudioService::sounds().Get(name);
}

// Fields may change between plays (scene data set after the component was added), so
// every play takes them again.
bool SoundSource::Ready() {
    engine::audio::Mixer* mixer = ActiveMixer();
    if (!mixer) return false;
    // Covers a mixer that appeared after Awake. An existing source is kept, even if another mixer
    // has been installed since.
    if (!source_) source_ = std::make_unique<engine::audio::AudioSource>(*mixer);
    source_->SetVolume(volume);
    source_->SetLoop(loop);
    source_->SetPitch(pitch_);
    // Group 0 is the master.
    source_->SetOutputGroup(outputGroup.empty() ? 0 : mixer->FindGroup(outputGroup));
    return true;
}

void SoundSource::Awake() {
    if (ActiveMixer()) source_ = std::make_unique<engine::audio::AudioSource>(*ActiveMixer());
}

void SoundSource::OnEnable() {
    if (playOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }

void SoundSource::Play() {
    if (!Ready()) return;
    source_->SetClip(clip);
    source_->Play();
}

void SoundSource::PlayOneShot(engine::audio::ClipPtr oneShot, float volumeScale) {
    if (Ready()) source_->PlayOneShot(std::move(oneShot), volumeScale);
}

void SoundSource::Stop() {
    if (source_) source_->Stop();
}

void SoundSource::GetOutputData(std::span<float> samples) const {
    // Without a source the buffer is zeroed below, so a caller never reads what it held before.
    if (source_) return source_->GetOutputData(samples);
    for (float& s : samples) s = 0.f;
}

bool SoundSource::IsPlaying() const { return source_ && source_->IsPlaying(); }

void SoundSource::SetPitch(float p) {
    pitch_ = p;
    if (source_) source_->SetPitch(p);
}

void SoundSource::SetVolume(float v) {
    // The field is written too, because Ready applies it again and would otherwise undo this
    // change on the next play.
    volume = v;
    if (source_) source_->SetVolume(v);
}

void SoundSource::SetOutputGroup(const std::string& group) {
    outputGroup = group;
    if (source_ && ActiveMixer()) source_->SetOutputGroup(group.empty() ? 0 : ActiveMixer()->FindGroup(group));
}

}  // namespace pofo
