#pragma once
// A sound held in memory: float samples in [-1, 1], interleaved when stereo. Clips are shared
// read-only so that the audio thread can read them without locks while the game holds them too.
//
// A clip may be made before its samples exist (a recipe not yet synthesized): the render
// function then runs once, on whichever thread first needs the samples or calls Render() (the
// sound library's worker); any other thread asking meanwhile waits for it. The mixer asks for
// the length when a voice starts, on the game thread, so the audio thread only ever meets
// rendered clips and reads them through one atomic check.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::audio {

// Makes the samples; may give up (nothing) once *cancel, when given, turns true.
using ClipRender = std::function<std::optional<std::vector<float>>(const std::atomic<bool>* cancel)>;

class AudioClip {
public:
    // channels is 1 or 2; samples.size() must be a multiple of channels.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    // Samples made by `render` when first needed; it must return a multiple of channels.
    AudioClip(std::string name, int channels, int sampleRate, ClipRender render);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int64_t Frames() const { return static_cast<int64_t>(Samples().size()) / channels_; }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& Samples() const {
        if (!rendered_.load(std::memory_order_acquire)) Render();
        return samples_;
    }

    // Makes the samples now when they are not yet made; returns once they are. With cancel,
    // may return false early (the clip stays unrendered) when *cancel turns true.
    bool Render(const std::atomic<bool>* cancel = nullptr) const;
    bool IsRendered() const { return rendered_.load(std::memory_order_acquire); }

    // Level measures over all channels, for tools and tests.
    float Peak() const;
    float Rms() const;

private:
    std::string name_;
    int channels_;
    int sampleRate_;
    mutable std::vector<float> samples_;
    mutable ClipRender render_;
    mutable std::mutex renderMutex_;
    mutable std::atomic<bool> rendered_{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

ClipPtr MakeClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
ClipPtr MakeLazyClip(std::string name, int channels, int sampleRate, ClipRender render);

}  // namespace engine::audio
