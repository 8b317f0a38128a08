/*
 * Builds a reverb tail by running the mono input through eight parallel combs per side, then four
 * all-passes in series. All state lives in the delay buffers and their indices, so consecutive
 * Process calls continue the same tail until Clear silences it.
 */
#include "engine/audio/Reverb.h"

#include <algorithm>

namespace engine::audio {
namespace {

// Mutually prime delay lengths tuned at 44.1 kHz; scaled to the mixer's rate.
constexpr int kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllPassLengths[4] = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;
constexpr float kWetGain = 3.f;

}  // namespace

Reverb::Reverb(int sampleRate, float roomSize, float damping) : feedback_(roomSize), damping_(damping) {
    const double scale = sampleRate / 44100.0;
    for (int ch = 0; ch < 2; ++ch) {
        for (int i = 0; i < 8; ++i) {
            // The right side's lines are longer, so the two tails differ and sound wide. At 48 kHz
            // the first comb gets 1214 samples on the left and 1239 on the right. Process reads a
            // buffer before checking its index, hence at least one sample.
            const int len = static_cast<int>((kCombLengths[i] + ch * kStereoSpread) * scale);
            combs_[ch][i].buffer.assign(static_cast<size_t>(std::max(len, 1)), 0.f);
        }
        for (int i = 0; i < 4; ++i) {
            const int len = static_cast<int>((kAllPassLengths[i] + ch * kStereoSpread) * scale);
            allPasses_[ch][i].buffer.assign(static_cast<size_t>(std::max(len, 1)), 0.f);
        }
    }
}

// The indices can stay where they are, since every position now holds zero.
void Reverb::Clear() {
    for (auto& side : combs_)
        for (auto& c : side) {
            std::fill(c.buffer.begin(), c.buffer.end(), 0.f);
            c.store = 0.f;
        }
    for (auto& side : allPasses_)
        for (auto& a : side) std::fill(a.buffer.begin(), a.buffer.end(), 0.f);
}

void Reverb::Process(const float* monoIn, float* stereoOut, int frames) {
    for (int ch = 0; ch < 2; ++ch) {
        for (int n = 0; n < frames; ++n) {
            const float in = monoIn[n] * kInputGain;
            float acc = 0.f;
            for (auto& c : combs_[ch]) {
                const float out = c.buffer[static_cast<size_t>(c.index)];
                // A one-pole low-pass inside the feedback loop: higher damping makes the highs die
                // away sooner than the lows.
                c.store = out * (1.f - damping_) + c.store * damping_;
                c.buffer[static_cast<size_t>(c.index)] = in + c.store * feedback_;
                if (++c.index >= static_cast<int>(c.buffer.size())) c.index = 0;
                acc += out;
            }
            for (auto& a : allPasses_[ch]) {
                const float buffered = a.buffer[static_cast<size_t>(a.index)];
                a.buffer[static_cast<size_t>(a.index)] = acc + buffered * 0.5f;
                acc = buffered - acc;
                if (++a.index >= static_cast<int>(a.buffer.size())) a.index = 0;
            }
            stereoOut[2 * n + ch] += acc * kWetGain;
        }
    }
}

}  // namespace engine::audio
