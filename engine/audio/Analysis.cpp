/*
 * Measures how bright a clip sounds. The clip is mixed to mono, cut into windows of 2048 frames
 * that do not overlap, and each is transformed in place by Fft. One pair of sums runs across all
 * windows, so louder windows weigh more in the result.
 */
#include "engine/audio/Analysis.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine::audio {
namespace {

// In-place radix-2 transform; the size must be a power of two.
void Fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    // Puts the elements in bit-reversed order, with j counting as i does but from the top bit
    // down. For n = 8, i = 1 gives j = 4 and i = 3 gives j = 6; i < j makes each pair swap once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins neighbouring transforms of half the length into one of length len, doubling until the
    // whole array is covered.
    for (size_t len = 2; len <= n; len <<= 1) {
        const float ang = -2.f * std::numbers::pi_v<float> / static_cast<float>(len);
        const std::complex<float> w(std::cos(ang), std::sin(ang));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> wn(1.f, 0.f);
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}

}  // namespace

float SpectralCentroid(const AudioClip& c) {
    constexpr size_t n = 2048;
    const auto& s = c.Samples();
    const size_t frames = static_cast<size_t>(c.Frames());
    double num = 0, den = 0;
    std::vector<std::complex<float>> buf(n);
    // The first window always runs, padded with zeros if the clip is shorter. Later ones must fit
    // whole: 5000 frames give windows at 0 and 2048, and the last 904 frames are left out.
    for (size_t start = 0; start == 0 || start + n <= frames; start += n) {
        for (size_t i = 0; i < n; ++i) {
            const size_t f = start + i;
            float v = 0.f;
            if (f < frames) v = c.Channels() == 2 ? 0.5f * (s[2 * f] + s[2 * f + 1]) : s[f];
            const float hann = 0.5f - 0.5f * std::cos(2.f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n));
            buf[i] = v * hann;
        }
        Fft(buf);
        // Starts at 1 to leave out the constant offset. Bin k stands for k * rate / n, so bin 100
        // at 48000 Hz is 2343.75 Hz.
        for (size_t k = 1; k < n / 2; ++k) {
            const double p = std::norm(buf[k]);
            num += p * (static_cast<double>(k) * c.SampleRate() / n);
            den += p;
        }
    }
    // Silence has no power to divide by and yields 0.
    return den > 0 ? static_cast<float>(num / den) : 0.f;
}

}  // namespace engine::audio
