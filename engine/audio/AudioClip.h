#pragma once
// A sound held in memory: float samples in [-1, 1], interleaved when stereo. Clips are shared
// read-only so that the audio thread can read them without locks while the game holds them too.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AudioClip {
public:
    // channels is 1 or 2; samples.size() must be a multiple of channels.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return static_cast<int64_t>(samples_.size()) / channels_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const { return samples_; }

    // Level measures over all channels, for tools and tests.
    float Peak() const;
    float Rms() const;

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    std::vector<float> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr MakeClip(std::string name, int channels, int sampleRate, std::vector<float> samples);

}  // namespace engine::audio
