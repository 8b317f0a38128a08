#pragma once
// Small signal-processing pieces shared by the mixer and the synthesizer.
#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace engine::audio {

// Volumes at or below this are silence, as mixer volume faders treat -80 dB.
inline constexpr float kSilentDb = -80.f;

inline float DbToGain(float db) { return db <= kSilentDb ? 0.f : std::pow(10.f, db / 20.f); }
inline float GainToDb(float gain) { return gain <= 1e-4f ? kSilentDb : 20.f * std::log10(gain); }

// Second-order section (transposed direct form II) for two channels, with RBJ cookbook
// low-pass and high-pass designs. Q = 1/sqrt(2) gives a Butterworth response (12 dB/octave).
struct Biquad {
    float b0 = 1.f, b1 = 0.f, b2 = 0.f, a1 = 0.f, a2 = 0.f;
    float z1[2] = {0.f, 0.f};
    float z2[2] = {0.f, 0.f};

    void SetLowPass(float cutoff, float sampleRate, float q = std::numbers::sqrt2_v<float> / 2.f) {
        const float w = 2.f * std::numbers::pi_v<float> * cutoff / sampleRate;
        const float c = std::cos(w), alpha = std::sin(w) / (2.f * q);
        const float a0 = 1.f + alpha;
        b0 = (1.f - c) / 2.f / a0;
        b1 = (1.f - c) / a0;
        b2 = b0;
        a1 = -2.f * c / a0;
        a2 = (1.f - alpha) / a0;
    }

    void SetHighPass(float cutoff, float sampleRate, float q = std::numbers::sqrt2_v<float> / 2.f) {
        const float w = 2.f * std::numbers::pi_v<float> * cutoff / sampleRate;
        const float c = std::cos(w), alpha = std::sin(w) / (2.f * q);
        const float a0 = 1.f + alpha;
        b0 = (1.f + c) / 2.f / a0;
        b1 = -(1.f + c) / a0;
        b2 = b0;
        a1 = -2.f * c / a0;
        a2 = (1.f - alpha) / a0;
    }

    void Reset() { z1[0] = z1[1] = z2[0] = z2[1] = 0.f; }

    float Process(float x, int ch) {
        const float y = b0 * x + z1[ch];
        z1[ch] = b1 * x - a1 * y + z2[ch];
        z2[ch] = b2 * x - a2 * y;
        return y;
    }
};

// Topology-preserving state-variable filter (one channel); stable while the cutoff moves
// every sample, which the synthesizer's filter sweeps need.
struct Svf {
    float ic1 = 0.f, ic2 = 0.f;
    float g = 0.f, k = 1.41421f, a1 = 0.f, a2 = 0.f, a3 = 0.f;

    void Set(float cutoff, float sampleRate, float damping) {
        const float fc = std::clamp(cutoff, 10.f, sampleRate * 0.45f);
        g = std::tan(std::numbers::pi_v<float> * fc / sampleRate);
        k = damping;
        a1 = 1.f / (1.f + g * (g + k));
        a2 = g * a1;
        a3 = g * a2;
    }

    // Returns low-pass; band and high are written when asked for.
    float Process(float x, float* band = nullptr, float* high = nullptr) {
        const float v3 = x - ic2;
        const float v1 = a1 * ic1 + a2 * v3;
        const float v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.f * v1 - ic1;
        ic2 = 2.f * v2 - ic2;
        if (band) *band = v1;
        if (high) *high = x - k * v1 - v2;
        return v2;
    }
};

// Flushes denormals to zero while alive: filter and reverb tails would otherwise slow the
// audio thread to a crawl as they decay.
class DenormalGuard {
public:
#if defined(__SSE__) || defined(__x86_64__)
    DenormalGuard() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }
    ~DenormalGuard() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#else
    DenormalGuard() = default;
#endif
public:
    DenormalGuard(const DenormalGuard&) = delete;
    DenormalGuard& operator=(const DenormalGuard&) = delete;
};

}  // namespace engine::audio
