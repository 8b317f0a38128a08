/*
 * Runs one group's block in place through the filters, ring modulation, drive, bit crushing and
 * volume, in that order. current_ holds the settings the last block ended on: filters, ring amount
 * and volume move from there to the target, while drive and crushing use the target for the entire
 * block. PitchFactors also starts from current_, so it has to run before Process in a block.
 * Filter memory, oscillator phases and the crusher's held sample carry over between blocks.
 */
#include "engine/audio/GroupChain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::audio {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
// Crushing also holds samples, for the buzzy lo-fi sound rather than only quantization noise.
constexpr int kCrushHold = 4;

// 1200 cents are one octave: 1200 gives 2, -1200 gives 0.5 and 0 gives 1.
float CentsToFactor(float cents) { return std::exp2(cents / 1200.f); }

// Rational tanh, within 2.5% and exactly ±1 beyond |x| = 3: saturation without a libm call
// per sample.
inline float SoftClip(float x) {
    if (x <= -3.f) return -1.f;
    if (x >= 3.f) return 1.f;
    const float x2 = x * x;
    // At x = 3 this is 3 * 36 / 108 = 1, so the curve meets the limits above without a step.
    return x * (27.f + x2) / (27.f + 9.f * x2);
}

}  // namespace

GroupChain::GroupChain(int maxFrames, float sampleRate)
    : buffer_(static_cast<size_t>(maxFrames) * 2, 0.f), sampleRate_(sampleRate), current_(GroupParams::Neutral()) {}

void GroupChain::Clear(int frames) { std::fill(buffer_.begin(), buffer_.begin() + frames * 2, 0.f); }

void GroupChain::Reset(const GroupParams& params) {
    current_ = params;
    lowPass_.Reset();
    highPass_.Reset();
    lowPassOn_ = highPassOn_ = false;
}

void GroupChain::PitchFactors(int frames, const GroupParams& target, float& start, float& end) {
    const float depth0 = current_[GroupParam::WobbleDepth], depth1 = target[GroupParam::WobbleDepth];
    const float phase0 = wobblePhase_;
    // The phase reached here is the next block's phase0, so one block's end factor equals the next
    // one's start once Process has stored the target.
    wobblePhase_ += kTwoPi * target[GroupParam::WobbleRate] * static_cast<float>(frames) / sampleRate_;
    if (wobblePhase_ > kTwoPi) wobblePhase_ -= kTwoPi * std::floor(wobblePhase_ / kTwoPi);
    start = CentsToFactor(current_[GroupParam::Pitch] + depth0 * std::sin(phase0));
    end = CentsToFactor(target[GroupParam::Pitch] + depth1 * std::sin(wobblePhase_));
}

void GroupChain::Filter(float* data, int frames, float lp0, float lp1, float hp0, float hp1) {
    // One end of the glide being engaged is enough to run the filter, so a sweep to or from the
    // open setting is heard in full.
    const bool lowPass = lp0 < kLowPassOpen || lp1 < kLowPassOpen;
    const bool highPass = hp0 > kHighPassOpen || hp1 > kHighPassOpen;
    if (lowPass && !lowPassOn_) {
        // Start as if the current input had always been there, so closing in from open is
        // seamless.
        lowPass_.SetLowPass(std::clamp(lp0, 10.f, sampleRate_ * 0.45f), sampleRate_);
        // These are the states in which a constant input x gives output x: z1 = x - b0 * x and z2
        // = b2 * x - a2 * x. It reads the first frame, so the block must hold at least one.
        for (int ch = 0; ch < 2; ++ch) {
            const float x = data[ch];
            lowPass_.z1[ch] = x * (1.f - lowPass_.b0);
            lowPass_.z2[ch] = x * (lowPass_.b2 - lowPass_.a2);
        }
    }
    if (highPass && !highPassOn_) highPass_.Reset();  // a high-pass at rest passes a new signal straight
    // Stored before the early return, so a filter that was bypassed for a block is primed again
    // when it next engages.
    lowPassOn_ = lowPass;
    highPassOn_ = highPass;
    if (!lowPass && !highPass) return;

    // At 48000 Hz the cap is 21600 Hz, below the 24000 Hz limit where the designs break down. The
    // lower bounds keep the logarithms below finite.
    const float nyquistGuard = sampleRate_ * 0.45f;
    lp0 = std::clamp(lp0, 10.f, nyquistGuard);
    lp1 = std::clamp(lp1, 10.f, nyquistGuard);
    hp0 = std::clamp(hp0, 5.f, nyquistGuard);
    hp1 = std::clamp(hp1, 5.f, nyquistGuard);
    const float lpRatio = std::log(lp1 / lp0), hpRatio = std::log(hp1 / hp0);
    const bool lpFixed = lp0 == lp1, hpFixed = hp0 == hp1;
    if (lpFixed) lowPass_.SetLowPass(lp0, sampleRate_);
    if (hpFixed) highPass_.SetHighPass(hp0, sampleRate_);
    for (int start = 0; start < frames; start += kChunk) {
        const int n = std::min(kChunk, frames - start);
        // Cutoffs glide on a log scale, one coefficient update per chunk.
        const float t = (static_cast<float>(start) + 0.5f * static_cast<float>(n)) / static_cast<float>(frames);
        // t is taken at the chunk's middle: the first 32 of 256 frames use 16 / 256 = 0.0625.
        // Halfway from 1000 to 4000 Hz the cutoff is 2000 Hz.
        if (!lpFixed) lowPass_.SetLowPass(lp0 * std::exp(lpRatio * t), sampleRate_);
        if (!hpFixed) highPass_.SetHighPass(hp0 * std::exp(hpRatio * t), sampleRate_);
        float* p = data + start * 2;
        for (int i = 0; i < 2 * n; i += 2) {
            float l = p[i], r = p[i + 1];
            if (highPass) {
                l = highPass_.Process(l, 0);
                r = highPass_.Process(r, 1);
            }
            if (lowPass) {
                l = lowPass_.Process(l, 0);
                r = lowPass_.Process(r, 1);
            }
            p[i] = l;
            p[i + 1] = r;
        }
    }
}

void GroupChain::Process(int frames, const GroupParams& target) {
    float* data = buffer_.data();
    const GroupParams& from = current_;

    Filter(data, frames, from[GroupParam::LowPass], target[GroupParam::LowPass], from[GroupParam::HighPass],
           target[GroupParam::HighPass]);

    const float ringHz = target[GroupParam::RingMod];
    if (ringHz > 0.f || from[GroupParam::RingMod] > 0.f) {
        // Wet amount fades with the frequency going to or from 0, so switching is click-free.
        const float wet0 = from[GroupParam::RingMod] > 0.f ? 0.6f : 0.f;
        const float wet1 = ringHz > 0.f ? 0.6f : 0.f;
        // While fading out the target frequency is 0, so the oscillator keeps the old one until
        // the wet amount has gone.
        const float hz = ringHz > 0.f ? ringHz : from[GroupParam::RingMod];
        const float inc = kTwoPi * hz / sampleRate_;
        for (int i = 0; i < frames; ++i) {
            const float wet = wet0 + (wet1 - wet0) * static_cast<float>(i) / static_cast<float>(frames);
            // At wet 0 the factor is 1 and the signal passes unchanged; at 0.6 it swings between
            // -0.2 and 1.
            const float m = 1.f - wet + wet * std::sin(ringPhase_);
            data[2 * i] *= m;
            data[2 * i + 1] *= m;
            ringPhase_ += inc;
            if (ringPhase_ > kTwoPi) ringPhase_ -= kTwoPi;
        }
    }

    const float drive = target[GroupParam::Drive];
    if (drive > 0.f) {
        const float k = 1.f + 9.f * drive;
        // Scales the curve so that an input of 1 still comes out as 1 whatever the drive. Drive 1
        // gives k = 10, where SoftClip is already 1.
        const float norm = 1.f / SoftClip(k);
        for (int i = 0; i < frames * 2; ++i) data[i] = SoftClip(k * data[i]) * norm;
    }

    const float bits = target[GroupParam::CrushBits];
    if (bits >= 1.f) {
        // One bit goes to the sign: 4 bits give 8 levels per side, so 0.3 becomes round(2.4) / 8 =
        // 0.25.
        const float levels = std::exp2(std::clamp(bits, 1.f, 16.f) - 1.f);
        for (int i = 0; i < frames; ++i) {
            // A new sample is taken every kCrushHold frames. The counter lives on between blocks,
            // so the hold pattern does not depend on block length.
            if (crushCounter_ == 0) {
                crushHold_[0] = std::round(data[2 * i] * levels) / levels;
                crushHold_[1] = std::round(data[2 * i + 1] * levels) / levels;
            }
            crushCounter_ = (crushCounter_ + 1) % kCrushHold;
            data[2 * i] = crushHold_[0];
            data[2 * i + 1] = crushHold_[1];
        }
    }

    const float g0 = DbToGain(from[GroupParam::Volume]);
    const float g1 = DbToGain(target[GroupParam::Volume]);
    if (g0 == g1) {
        if (g0 != 1.f)
            for (int i = 0; i < frames * 2; ++i) data[i] *= g0;
    } else {
        const float dg = (g1 - g0) / static_cast<float>(frames);
        float g = g0;
        for (int i = 0; i < frames; ++i) {
            // Stepping before use puts the last frame at g1, which is where the next block's ramp
            // begins.
            g += dg;
            data[2 * i] *= g;
            data[2 * i + 1] *= g;
        }
    }
    // Must stay last: from is a reference to current_, so storing the target earlier would flatten
    // the ramps above.
    current_ = target;
}

}  // namespace engine::audio
