// pofo_render_sounds CONTENT_DIR OUT_DIR [NAME...]
// Writes each sound and song (or only the named ones) to OUT_DIR/<name>.wav and prints its
// length, peak, RMS, clipped samples and spectral centroid, so content can be checked without
// speakers.
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Wav.h"

using namespace engine::audio;

namespace {

void Fft(std::vector<std::complex<float>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const float ang = -2.f * 3.14159265f / static_cast<float>(len);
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

// Power-weighted mean frequency over Hann-windowed 2048-sample frames of the mono mix.
float Centroid(const AudioClip& c) {
    const size_t n = 2048;
    const auto& s = c.Samples();
    const size_t frames = static_cast<size_t>(c.Frames());
    double num = 0, den = 0;
    for (size_t start = 0; start + n <= frames || start == 0; start += n) {
        std::vector<std::complex<float>> buf(n);
        for (size_t i = 0; i < n; ++i) {
            const size_t f = start + i;
            float v = 0.f;
            if (f < frames) v = c.Channels() == 2 ? 0.5f * (s[2 * f] + s[2 * f + 1]) : s[f];
            buf[i] = v * (0.5f - 0.5f * std::cos(2.f * 3.14159265f * static_cast<float>(i) / static_cast<float>(n)));
        }
        Fft(buf);
        for (size_t k = 1; k < n / 2; ++k) {
            const double p = std::norm(buf[k]);
            num += p * (static_cast<double>(k) * c.SampleRate() / n);
            den += p;
        }
        if (start + n > frames) break;
    }
    return den > 0 ? static_cast<float>(num / den) : 0.f;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR OUT_DIR [NAME...]\n", argv[0]);
        return 2;
    }
    SoundLibrary lib;
    const bool ok = lib.Load(argv[1]);
    std::filesystem::create_directories(argv[2]);
    std::vector<std::string> names;
    for (int i = 3; i < argc; ++i) names.emplace_back(argv[i]);
    if (names.empty()) {
        names = lib.SoundNames();
        for (auto& m : lib.MusicNames()) names.push_back(m);
    }
    std::printf("%-22s %7s %7s %8s %6s %8s\n", "name", "len s", "peak", "rms dB", "clip", "centr Hz");
    for (const auto& name : names) {
        ClipPtr clip = lib.Get(name);
        if (!clip) continue;
        int clipped = 0;
        for (float x : clip->Samples()) clipped += std::fabs(x) >= 0.999f;
        WriteWav(std::string(argv[2]) + "/" + name + ".wav", *clip);
        std::printf("%-22s %7.3f %7.3f %8.1f %6d %8.0f\n", name.c_str(), clip->Length(), clip->Peak(),
                    20.f * std::log10(std::max(clip->Rms(), 1e-6f)), clipped, Centroid(*clip));
    }
    return ok ? 0 : 1;
}
