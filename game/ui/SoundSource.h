#pragma once
// A scene object's sound emitter: the engine's audio source on the app's mixer, with the
// settings scene data gives it (clip, volume, loop, output group, play on enable). Without a
// mixer (no audio service, unit tests that install none) it stays silent and every call is a
// no-op, so gameplay never depends on sound.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine::audio {
class AudioSource;
class Mixer;
}  // namespace engine::audio

namespace pofo {

class SoundSource : public engine::Component {
public:
    engine::audio::ClipPtr clip;
    float volume = 1.f;
    bool loop = false;
    bool playOnEnable = false;
    std::string outputGroup;  // mixer group name; empty: the master

    SoundSource();
    ~SoundSource() override;

    void Play();
    void PlayOneShot(engine::audio::ClipPtr oneShot, float volumeScale = 1.f);
    void Stop();
    bool IsPlaying() const;
    void SetPitch(float pitch);
    float pitch() const { return pitch_; }
    void SetVolume(float v);
    void SetOutputGroup(const std::string& group);
    // The most recent samples it played, oldest first (lip-sync reads these); zeros when
    // silent or without a mixer.
    void GetOutputData(std::span<float> samples) const;

    // The mixer sources play on: the one installed for tests, else the app's.
    static engine::audio::Mixer* ActiveMixer();
    static void InstallMixer(engine::audio::Mixer* mixer);
    // A sound or song of the app's library by name; null (logged by the library) without one.
    static engine::audio::ClipPtr Clip(const std::string& name);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Ready();
    std::unique_ptr<engine::audio::AudioSource> source_;
    float pitch_ = 1.f;
};

}  // namespace pofo
