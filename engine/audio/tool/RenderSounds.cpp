// pofo_render_sounds CONTENT_DIR OUT_DIR [NAME...]
// Writes each sound and song (or only the named ones) to OUT_DIR/<name>.wav and prints its
// length, peak, RMS, clipped samples and spectral centroid, so content can be checked without
// speakers. With --mix SONG, instead renders SONG through the game's mixer with a sound effect
// every second: 6 s in the normal snapshot, then 6 s blending into and staying in the drug
// snapshot, to OUT_DIR/mix_<SONG>.wav.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/audio/Analysis.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerLayout.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/audio/Wav.h"

using namespace engine::audio;


namespace {

int RenderMix(SoundLibrary& lib, const std::string& content, const std::string& out, const std::string& song) {
    MixerLayout layout;
    std::vector<std::string> errors;
    if (!LoadMixerLayout(content + "/sounds/mixer.json", layout, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
        return 1;
    }
    Mixer mixer(layout);
    AudioSource music(mixer), sfx(mixer);
    music.SetOutputGroup(mixer.FindGroup("Music"));
    sfx.SetOutputGroup(mixer.FindGroup("SFX"));
    music.SetClip(lib.Get(song));
    music.SetLoop(true);
    music.SetVolume(0.65f);
    music.Play();
    const char* effects[] = {"levelUp", "sfx_point", "Nom", "pop", "Confetti", "boost"};
    std::vector<float> all;
    std::vector<float> block(48000 * 2);
    for (int second = 0; second < 12; ++second) {
        if (second == 6) mixer.TransitionTo(1, 1.f);
        sfx.PlayOneShot(lib.Get(effects[second % 6]));
        mixer.Render(block.data(), 48000);
        all.insert(all.end(), block.begin(), block.end());
    }
    const auto clip = MakeClip("mix", 2, 48000, std::move(all));
    int clipped = 0;
    for (float x : clip->Samples()) clipped += std::fabs(x) >= 0.999f;
    WriteWav(out + "/mix_" + song + ".wav", *clip);
    std::printf("mix %s: peak %.3f, rms %.1f dB, clipped %d\n", song.c_str(), clip->Peak(),
                20.f * std::log10(std::max(clip->Rms(), 1e-6f)), clipped);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s CONTENT_DIR OUT_DIR [NAME...]\n       %s CONTENT_DIR OUT_DIR --mix SONG\n", argv[0], argv[0]);
        return 2;
    }
    SoundLibrary lib;
    const bool ok = lib.Load(argv[1]);
    std::filesystem::create_directories(argv[2]);
    if (argc == 5 && std::string(argv[3]) == "--mix") return RenderMix(lib, argv[1], argv[2], argv[4]);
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
