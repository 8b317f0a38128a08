#pragma once
// Output with no device: the mixer advances only when Render is called. Keeps the last rendered
// block (and, on request, everything rendered) for inspection.
#include <span>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine::audio {

class NullAudioOutput final : public AudioOutput {
public:
    bool Start(Mixer& mixer) override;
    void Stop() override { mixer_ = nullptr; }
    bool IsRunning() const override { return mixer_ != nullptr; }
    std::string Name() const override { return "null"; }

    // Renders frames of interleaved stereo and returns them (valid until the next call).
    std::span<const float> Render(int frames);
    // Renders whole seconds' worth of frames in device-sized blocks.
    void Advance(float seconds, int blockFrames = 1024);

    // While capturing, every rendered frame is appended to Captured().
    void SetCapture(bool on) { capture_ = on; }
    const std::vector<float>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

private:
    Mixer* mixer_ = nullptr;
    std::vector<float> block_;
    std::vector<float> captured_;
    bool capture_ = false;
};

}  // namespace engine::audio
