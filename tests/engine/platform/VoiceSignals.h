#pragma once
// Synthesized microphone input: a steady noise bed with tone bursts laid over it.
#include <cmath>
#include <cstdint>
#include <vector>

namespace voice_signals {

struct Burst {
    float start, seconds, amplitude = 0.3f;
};

// Noise of the given RMS (deterministic), with bursts of a 220 Hz tone plus harmonics.
inline std::vector<float> Make(float seconds, float noiseRms, std::initializer_list<Burst> bursts, int rate = 48000) {
    std::vector<float> s(size_t(seconds * rate));
    uint32_t x = 12345;
    const float uniformScale = noiseRms * std::sqrt(3.f);  // uniform [-a, a] has RMS a / sqrt(3)
    for (float& v : s) {
        x = x * 1664525u + 1013904223u;
        v = (float(x >> 8) / float(1 << 24) * 2.f - 1.f) * uniformScale;
    }
    for (const Burst& b : bursts) {
        const size_t from = size_t(b.start * rate), to = std::min(s.size(), size_t((b.start + b.seconds) * rate));
        for (size_t i = from; i < to; ++i) {
            const float t = float(i) / rate;
            s[i] += b.amplitude * (0.7f * std::sin(2 * 3.14159265f * 220 * t) + 0.3f * std::sin(2 * 3.14159265f * 660 * t));
        }
    }
    return s;
}

inline float Rms(const float* p, size_t n) {
    double e = 0;
    for (size_t i = 0; i < n; ++i) e += double(p[i]) * p[i];
    return n ? float(std::sqrt(e / n)) : 0.f;
}

}  // namespace voice_signals
