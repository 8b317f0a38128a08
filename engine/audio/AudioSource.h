#pragma once
// A sound emitter the game plays clips through: one main voice (Play) plus any number of
// overlapping one-shots, with volume, pitch, loop and output group. Settings changed while
// playing apply at once. A game component wraps one of these; the Mixer must outlive it.
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace engine::audio {

class AudioSource {
public:
    explicit AudioSource(Mixer& mixer);
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(ClipPtr clip) { clip_ = std::move(clip); }
    const ClipPtr& Clip() const { return clip_; }

    // Plays the clip from Time() (0 unless set), restarting it if it already plays.
    void Play();
    // Plays clip once on top of whatever plays, at volume × volumeScale; Stop ends it too.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.f);
    void Stop();
    void Pause();
    void UnPause();
    // True while the main voice or a one-shot sounds (false while paused).
    bool IsPlaying() const;

    void SetVolume(float volume);  // linear 0..1
    float Volume() const { return volume_; }
    void SetPitch(float pitch);    // speed factor by resampling: 2 plays an octave up, in half the time
    float Pitch() const { return pitch_; }
    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void SetMute(bool mute);
    bool Mute() const { return mute_; }
    // A mixer group index (Mixer::FindGroup); the master when never set.
    void SetOutputGroup(int group);
    int OutputGroup() const { return group_; }

    // Seconds into the main voice's clip; set before Play to start part-way.
    float Time() const;
    void SetTime(float seconds);

    // The most recent samples this source played (mono, after its volume), oldest first;
    // zeros where it was silent. At most Mixer::kTapFrames are kept.
    void GetOutputData(std::span<float> samples) const;

private:
    struct OneShot {
        VoiceHandle voice;
        float scale;
    };
    float EffectiveVolume() const { return mute_ ? 0.f : volume_; }
    void PruneOneShots();
    void Release();

    Mixer* mixer_;
    ClipPtr clip_;
    VoiceHandle main_;
    std::vector<OneShot> oneShots_;
    int tap_ = -1;
    int group_ = 0;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    float startTime_ = 0.f;
    bool loop_ = false;
    bool mute_ = false;
};

}  // namespace engine::audio
