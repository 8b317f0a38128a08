#pragma once
// Our mixer: voices (clips being played) summed into groups, groups into their parents, the
// master into the output. Groups carry filters, effects and a fader whose settings come from
// snapshots blended over time, overridden by exposed parameters the game sets.
//
// Threading: game-thread calls take the audio lock (see AudioLock.h) for O(1) work; the
// render runs on the audio thread under the same lock and never allocates. Clips are released
// only on the game thread, so the audio thread never frees memory either.
#include <cstdint>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLock.h"
#include "engine/audio/MixerLayout.h"

namespace engine::audio {

class GroupChain;
class Reverb;

struct MixerSettings {
    int sampleRate = 48000;
    int maxVoices = 64;  // voices beyond this steal the oldest one-shot
};

struct VoiceHandle {
    int index = -1;
    uint32_t generation = 0;
    bool Valid() const { return index >= 0; }
};

struct VoiceStart {
    ClipPtr clip;
    float volume = 1.f;  // linear, 0..1
    float pitch = 1.f;   // playback speed factor, by resampling
    bool loop = false;
    int group = 0;
    int tap = -1;          // output tap that receives a copy (CreateTap), or -1
    double startTime = 0;  // seconds into the clip
    bool oneShot = false;  // preferred for stealing when voices run out
};

class Mixer {
public:
    explicit Mixer(MixerLayout layout = MixerLayout::Default(), MixerSettings settings = {});
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    int SampleRate() const { return sampleRate_; }
    const MixerLayout& Layout() const { return layout_; }
    int FindGroup(std::string_view name) const { return layout_.FindGroup(name); }

    // Exposed parameters, in their group parameter's units (dB for volumes, Hz for cutoffs).
    // A set value overrides the snapshots until ClearFloat hands it back to them. Unknown names
    // return false and change nothing.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    bool ClearFloat(std::string_view name);

    // Blends every group's snapshot settings from where they are now to snapshot index over
    // seconds of rendered audio (at once for 0). An index out of range returns false and
    // changes nothing.
    bool TransitionTo(int snapshot, float seconds);
    int SnapshotCount() const { return static_cast<int>(layout_.snapshots.size()); }
    int TargetSnapshot() const;
    // How far the last transition has come, 0..1 (1 once it is done, or when it was at once).
    float TransitionProgress() const;

    // While paused the output is silent and voices hold their place.
    void SetPaused(bool paused);
    void StopAll();

    // Renders interleaved stereo float frames. Render takes the audio lock; RenderLocked is for
    // callers that already hold it (the SDL callback).
    void Render(float* out, int frames);
    void RenderLocked(float* out, int frames);
    uint64_t RenderedFrames() const;

    // Replaces the lock game-thread calls take; nullptr restores the built-in mutex. Only
    // change it while nothing renders.
    void SetLock(AudioLock* lock);

    // Voices: the layer under AudioSource. Handles go stale when their voice ends; calls with
    // a stale handle do nothing and queries answer as for a stopped voice.
    VoiceHandle StartVoice(const VoiceStart& start);
    void StopVoice(VoiceHandle v);
    void SetVoicePaused(VoiceHandle v, bool paused);
    void SetVoiceVolume(VoiceHandle v, float volume);
    void SetVoicePitch(VoiceHandle v, float pitch);
    void SetVoiceLoop(VoiceHandle v, bool loop);
    void SetVoiceGroup(VoiceHandle v, int group);
    void SetVoiceTime(VoiceHandle v, double seconds);
    bool IsVoicePlaying(VoiceHandle v) const;  // alive and not paused
    bool IsVoiceAlive(VoiceHandle v) const;    // not yet ended or stopped (may be paused)
    double VoiceTime(VoiceHandle v) const;     // seconds into the clip
    int PlayingVoiceCount() const;

    // Output taps keep the most recent kTapFrames mono samples of the voices routed to them,
    // after the voice volume and before the groups (what a source itself plays).
    static constexpr int kTapFrames = 4096;
    int CreateTap();
    void ReleaseTap(int tap);
    // Fills out with the latest out.size() samples, oldest first (zeros where nothing played).
    void ReadTap(int tap, std::span<float> out) const;

    // Recent output level of a group (after its effects and fader) in dBFS, averaged over
    // about 300 ms of rendered audio; -120 for silence or an unknown group.
    float GroupLevelDb(int group) const;

private:
    void MeterGroup(size_t group, const float* stereo, int frames);
    struct Voice;
    struct Tap;

    Voice* Resolve(VoiceHandle v);
    const Voice* Resolve(VoiceHandle v) const;
    GroupParams SnapshotValues(int group) const;
    float EffectiveValue(int group, GroupParam p) const;
    void RenderBlock(float* out, int frames);
    void RenderVoice(Voice& v, int frames, float pitch0, float pitch1);
    void PrepareTap(Tap& tap, uint64_t blockStart, int frames);

    MixerLayout layout_;
    int sampleRate_;
    MutexAudioLock ownLock_;
    AudioLock* lock_;

    std::vector<Voice> voices_;
    std::vector<std::unique_ptr<Tap>> taps_;
    std::vector<std::unique_ptr<GroupChain>> chains_;
    std::unique_ptr<std::atomic<float>[]> meanSquare_;  // per group, read by the game thread
    std::unique_ptr<Reverb> reverb_;
    std::vector<float> reverbIn_;
    std::vector<float> reverbSendGain_;
    int reverbTailFrames_ = 0;

    // Snapshot blend: from the values captured at TransitionTo towards snapshot blendTo_.
    std::vector<GroupParams> blendFrom_;
    int blendTo_ = 0;
    uint64_t blendPos_ = 0;
    uint64_t blendLen_ = 0;
    std::vector<std::array<std::optional<float>, kGroupParamCount>> overrides_;

    std::vector<GroupParams> targets_;
    std::vector<float> pitchStart_;
    std::vector<float> pitchEnd_;
    uint64_t rendered_ = 0;
    uint64_t startCounter_ = 0;
    bool paused_ = false;
};

}  // namespace engine::audio
