#pragma once
// One mixer group's processing, run on the audio thread: high-pass, low-pass, ring
// modulation, drive, bit crushing and the fader, each moving smoothly from the settings of the
// previous block to this block's. Owns its stereo buffer; never allocates after construction.
#include <vector>

#include "engine/audio/Dsp.h"
#include "engine/audio/MixerLayout.h"

namespace engine::audio {

class GroupChain {
public:
    GroupChain(int maxFrames, float sampleRate);

    // Interleaved stereo input that voices and child groups add into.
    float* Buffer() { return buffer_.data(); }
    void Clear(int frames);

    // Processes frames in place, moving from the previous target to this one.
    void Process(int frames, const GroupParams& target);

    // Settings reached at the end of the last block (the start of the next one).
    const GroupParams& Current() const { return current_; }
    void Reset(const GroupParams& params);

    // Whether anything was added to the buffer since Clear; tails keep a group busy for a while
    // after its input stops, so a silent group can be skipped without cutting a filter tail.
    void MarkInput() { silentBlocks_ = 0; }
    bool CanSkip() const { return silentBlocks_ > kTailBlocks; }
    void CountSilentBlock() { ++silentBlocks_; }

    // Pitch wobble: returns the pitch factor for the group's own settings at the start and end
    // of this block and advances the wobble oscillator.
    void PitchFactors(int frames, const GroupParams& target, float& start, float& end);

private:
    static constexpr int kChunk = 32;
    // Cutoffs at or beyond these leave the signal untouched, so the filter is bypassed.
    static constexpr float kLowPassOpen = 20000.f;
    static constexpr float kHighPassOpen = 10.f;
    static constexpr int kTailBlocks = 16;

    void Filter(float* data, int frames, float lp0, float lp1, float hp0, float hp1);

    std::vector<float> buffer_;
    float sampleRate_;
    bool lowPassOn_ = false;
    bool highPassOn_ = false;
    GroupParams current_;
    Biquad lowPass_;
    Biquad highPass_;
    float ringPhase_ = 0.f;
    float wobblePhase_ = 0.f;
    float crushHold_[2] = {0.f, 0.f};
    int crushCounter_ = 0;
    int silentBlocks_ = 1 << 20;
};

}  // namespace engine::audio
