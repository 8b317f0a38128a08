// One audio callback's work: the mixer rendering 1024 stereo frames with 32 sources playing,
// in the game's mixer layout. "x_realtime" is how many times faster than playback it runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/MixerLayout.h"
#include "engine/core/Log.h"

using namespace engine::audio;

namespace {

constexpr int kFrames = 1024;
constexpr int kSources = 32;

ClipPtr Tone(float hz, float seconds, int rate, int channels) {
    const auto frames = static_cast<size_t>(seconds * static_cast<float>(rate));
    std::vector<float> s(frames * static_cast<size_t>(channels));
    uint32_t noise = 12345;
    for (size_t i = 0; i < frames; ++i) {
        noise = noise * 1664525u + 1013904223u;
        const float v = 0.3f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate)) +
                        0.05f * (static_cast<float>(noise >> 8) / 8388608.f - 1.f);
        for (int c = 0; c < channels; ++c) s[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] = v;
    }
    return MakeClip("bench", channels, rate, std::move(s));
}

MixerLayout GameLayout() {
    MixerLayout layout;
    std::vector<std::string> errors;
    if (!LoadMixerLayout(std::string(POFO_SOURCE_DIR) + "/content/sounds/mixer.json", layout, errors))
        return MixerLayout::Default();
    return layout;
}

struct Scene {
    Mixer mixer{GameLayout()};
    std::vector<std::unique_ptr<AudioSource>> sources;
    std::vector<float> out = std::vector<float>(kFrames * 2);

    Scene() {
        engine::Log::SetStderr(false);
        // A realistic spread: two stereo music loops, speech at the voice model's rate, the rest
        // sound effects at their random pitches, across every group.
        const ClipPtr music = Tone(220.f, 8.f, 48000, 2);
        const ClipPtr voice = Tone(180.f, 3.f, 22050, 1);
        const ClipPtr sfx = Tone(660.f, 2.f, 48000, 1);
        const char* groups[] = {"Music", "SFX", "VoiceNormal", "VoiceEvil", "VoiceRad", "SFX", "SFX", "Voice"};
        for (int i = 0; i < kSources; ++i) {
            auto s = std::make_unique<AudioSource>(mixer);
            s->SetClip(i < 2 ? music : i < 6 ? voice : sfx);
            s->SetOutputGroup(std::max(0, mixer.FindGroup(groups[i % 8])));
            s->SetPitch(i < 2 ? 1.f : 0.9f + 0.2f * static_cast<float>(i) / kSources);
            s->SetVolume(0.1f);
            s->SetLoop(true);
            s->Play();
            sources.push_back(std::move(s));
        }
    }
    void Callback() {
        mixer.Render(out.data(), kFrames);
        benchmark::DoNotOptimize(out.data());
    }
};

void Report(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(kFrames) / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MixerCallback_32Sources(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Callback();
    Report(state);
}
BENCHMARK(BM_MixerCallback_32Sources);

// The minigame menu filters the music (both cutoffs in play).
void BM_MixerCallback_32Sources_MusicFiltered(benchmark::State& state) {
    Scene scene;
    scene.mixer.SetFloat("lowPassCutoff", 525.f);
    scene.mixer.SetFloat("highPassCutoff", 430.f);
    for (auto _ : state) scene.Callback();
    Report(state);
}
BENCHMARK(BM_MixerCallback_32Sources_MusicFiltered);

// The heaviest state: the drug snapshot (reverb, pitch wobble, master low-pass) on top.
void BM_MixerCallback_32Sources_DrugSnapshot(benchmark::State& state) {
    Scene scene;
    scene.mixer.TransitionTo(std::min(1, scene.mixer.SnapshotCount() - 1), 0.f);
    for (auto _ : state) scene.Callback();
    Report(state);
}
BENCHMARK(BM_MixerCallback_32Sources_DrugSnapshot);

}  // namespace

BENCHMARK_MAIN();
