/*
 * Turns one emitter's calls into voice commands on the Mixer. Volume, pitch, loop and group are
 * stored here and also pushed to live voices, so they apply at once and carry over to the next
 * start. The main voice and the one-shots share one tap, which is how their output is read back
 * together. A null mixer_ marks a source that was released or moved from; playback calls on it do
 * nothing and setters only store their value.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine::audio {

AudioSource::AudioSource(Mixer& mixer) : mixer_(&mixer), tap_(mixer.CreateTap()) {}

AudioSource::~AudioSource() { Release(); }

// Stop comes first because it needs mixer_ and still has the handles. Clearing mixer_ makes a
// second call harmless, as when the destructor runs on a moved-from source.
void AudioSource::Release() {
    if (!mixer_) return;
    Stop();
    mixer_->ReleaseTap(tap_);
    mixer_ = nullptr;
}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : mixer_(other.mixer_),
      clip_(std::move(other.clip_)),
      main_(other.main_),
      oneShots_(std::move(other.oneShots_)),
      tap_(other.tap_),
      group_(other.group_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      startTime_(other.startTime_),
      loop_(other.loop_),
      mute_(other.mute_) {
    // With mixer_ null, other's destructor returns early and cannot stop the voices or release the
    // tap that now belong to this object.
    other.mixer_ = nullptr;
    other.tap_ = -1;
    other.main_ = {};
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this == &other) return *this;
    // Gives up this source's own voices and tap before the handles are overwritten; afterwards
    // nothing could stop or release them.
    Release();
    mixer_ = other.mixer_;
    clip_ = std::move(other.clip_);
    main_ = other.main_;
    oneShots_ = std::move(other.oneShots_);
    tap_ = other.tap_;
    group_ = other.group_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    startTime_ = other.startTime_;
    loop_ = other.loop_;
    mute_ = other.mute_;
    other.mixer_ = nullptr;
    other.tap_ = -1;
    other.main_ = {};
    return *this;
}

void AudioSource::Play() {
    if (!mixer_) return;
    // The old voice stops even when no clip is set, so Play without a clip acts as a stop of the
    // main voice only.
    mixer_->StopVoice(main_);
    main_ = {};
    if (!clip_) return;
    VoiceStart s;
    s.clip = clip_;
    s.volume = EffectiveVolume();
    s.pitch = pitch_;
    s.loop = loop_;
    s.group = group_;
    s.tap = tap_;
    s.startTime = startTime_;
    main_ = mixer_->StartVoice(s);
    // The offset serves one start: after SetTime(2) the next Play begins at 2 s, and the one after
    // that at 0.
    startTime_ = 0.f;
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!mixer_ || !clip) return;
    // Ended one-shots leave the list only here or in Stop, so pruning at each start keeps it from
    // growing with every sound played.
    PruneOneShots();
    VoiceStart s;
    s.clip = std::move(clip);
    s.volume = EffectiveVolume() * volumeScale;
    s.pitch = pitch_;
    s.group = group_;
    s.tap = tap_;
    s.oneShot = true;
    const VoiceHandle h = mixer_->StartVoice(s);
    // The scale is kept beside the handle so that SetVolume can work out the product again: volume
    // 0.5 with scale 0.5 sends 0.25.
    if (h.Valid()) oneShots_.push_back({h, volumeScale});
}

void AudioSource::PruneOneShots() {
    std::erase_if(oneShots_, [&](const OneShot& o) { return !mixer_->IsVoiceAlive(o.voice); });
}

void AudioSource::Stop() {
    if (!mixer_) return;
    mixer_->StopVoice(main_);
    main_ = {};
    for (const auto& o : oneShots_) mixer_->StopVoice(o.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    if (!mixer_) return;
    mixer_->SetVoicePaused(main_, true);
    for (const auto& o : oneShots_) mixer_->SetVoicePaused(o.voice, true);
}

void AudioSource::UnPause() {
    if (!mixer_) return;
    mixer_->SetVoicePaused(main_, false);
    for (const auto& o : oneShots_) mixer_->SetVoicePaused(o.voice, false);
}

bool AudioSource::IsPlaying() const {
    if (!mixer_) return false;
    if (mixer_->IsVoicePlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) { return mixer_->IsVoicePlaying(o.voice); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (!mixer_) return;
    mixer_->SetVoiceVolume(main_, EffectiveVolume());
    for (const auto& o : oneShots_) mixer_->SetVoiceVolume(o.voice, EffectiveVolume() * o.scale);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Pushes the volume again through EffectiveVolume, which is 0 while muted; volume_ itself
    // keeps its value for unmuting.
    SetVolume(volume_);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, 0.01f, 8.f);
    if (!mixer_) return;
    mixer_->SetVoicePitch(main_, pitch_);
    for (const auto& o : oneShots_) mixer_->SetVoicePitch(o.voice, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (mixer_) mixer_->SetVoiceLoop(main_, loop);
}

void AudioSource::SetOutputGroup(int group) {
    group_ = std::max(group, 0);
    if (!mixer_) return;
    mixer_->SetVoiceGroup(main_, group_);
    for (const auto& o : oneShots_) mixer_->SetVoiceGroup(o.voice, group_);
}

float AudioSource::Time() const {
    if (mixer_ && mixer_->IsVoiceAlive(main_)) return static_cast<float>(mixer_->VoiceTime(main_));
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    // A paused voice still counts as alive, so seeking moves it in place; otherwise the time waits
    // in startTime_ for the next Play.
    if (mixer_ && mixer_->IsVoiceAlive(main_))
        mixer_->SetVoiceTime(main_, seconds);
    else
        startTime_ = std::max(seconds, 0.f);
}

void AudioSource::GetOutputData(std::span<float> samples) const {
    if (!mixer_) {
        std::fill(samples.begin(), samples.end(), 0.f);
        return;
    }
    mixer_->ReadTap(tap_, samples);
}

}  // namespace engine::audio
