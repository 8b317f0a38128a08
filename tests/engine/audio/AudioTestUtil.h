/*
 * Makes test clips, renders a mixer into memory and reduces the samples to single figures. A test
 * plays a mono clip from Sine or Constant, pulls interleaved stereo with Render and passes it to a
 * measuring function, where a stride of 2 picks out one channel. Render moves the mixer forward,
 * so successive calls return successive stretches of time.
 */
#pragma once
// Signals and measurements shared by the audio tests.
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/NullAudioOutput.h"

namespace audiotest {

using namespace engine::audio;

inline ClipPtr Sine(float hz, float seconds, int rate = 48000, float amplitude = 1.f) {
    // The length is cut to whole samples: 0.25 s at 22050 Hz gives 5512.
    std::vector<float> s(static_cast<size_t>(seconds * static_cast<float>(rate)));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = amplitude * std::sin(2.f * std::numbers::pi_v<float> * hz * static_cast<float>(i) / static_cast<float>(rate));
    return MakeClip("sine", 1, rate, std::move(s));
}

inline ClipPtr Constant(float value, float seconds, int rate = 48000) {
    return MakeClip("dc", 1, rate, std::vector<float>(static_cast<size_t>(seconds * static_cast<float>(rate)), value));
}

// Renders seconds of the mixer and returns the interleaved stereo frames.
inline std::vector<float> Render(Mixer& mixer, float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * static_cast<float>(mixer.SampleRate())) * 2);
    mixer.Render(out.data(), static_cast<int>(out.size() / 2));
    return out;
}

inline float Rms(std::span<const float> s, int stride = 1, int offset = 0) {
    double sum = 0;
    size_t n = 0;
    for (size_t i = static_cast<size_t>(offset); i < s.size(); i += static_cast<size_t>(stride), ++n) sum += s[i] * s[i];
    // An empty range gives 0 instead of dividing by zero.
    return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.f;
}

inline float Peak(std::span<const float> s) {
    float p = 0;
    for (float x : s) p = std::max(p, std::fabs(x));
    return p;
}

// The floor keeps silence finite, at -180 dB.
inline float Db(float ratio) { return 20.f * std::log10(std::max(ratio, 1e-9f)); }

// Frequency from rising zero crossings of one channel.
inline float ZeroCrossingHz(std::span<const float> s, int rate, int stride = 1) {
    int crossings = 0, first = -1, last = -1;
    const int n = static_cast<int>(s.size()) / stride;
    for (int i = 1; i < n; ++i)
        if (s[static_cast<size_t>((i - 1) * stride)] < 0.f && s[static_cast<size_t>(i * stride)] >= 0.f) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    if (crossings < 2) return 0.f;
    // Crossings enclose one period fewer than their count: 11 of them spanning 480 frames at 48000
    // Hz give 10 * 48000 / 480 = 1000 Hz.
    return static_cast<float>(crossings - 1) * static_cast<float>(rate) / static_cast<float>(last - first);
}

// Frames until the last sample louder than threshold, in seconds.
inline float SoundingSeconds(std::span<const float> stereo, int rate, float threshold = 1e-4f) {
    // Counts down without letting the unsigned index wrap. Halving it turns a sample position into
    // a frame.
    for (size_t i = stereo.size(); i-- > 0;)
        if (std::fabs(stereo[i]) > threshold) return static_cast<float>(i / 2 + 1) / static_cast<float>(rate);
    return 0.f;
}

}  // namespace audiotest
