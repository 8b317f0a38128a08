// pofo_render_sounds CONTENT_DIR OUT_DIR [NAME...]
// Writes each sound and song (or only the named ones) to OUT_DIR/<name>.wav and prints its
// length, peak, RMS, clipped samples and spectral centroid, so content can be checked without
// speakers.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/Analysis.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Wav.h"

using namespace engine::audio;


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
                    20.f * std::log10(std::max(clip->Rms(), 1e-6f)), clipped, SpectralCentroid(*clip));
    }
    return ok ? 0 : 1;
}
