// Voice-activity detection of one second of 48 kHz mono capture, fed in device-sized blocks
// as the main loop does: noise with a spoken-length burst, so a phrase starts and is
// recorded, and plain noise.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/platform/VoiceActivityDetector.h"

namespace {

std::vector<float> Capture(bool withVoice) {
    std::vector<float> s(48000);
    uint32_t x = 99;
    for (size_t i = 0; i < s.size(); ++i) {
        x = x * 1664525u + 1013904223u;
        s[i] = (float(x >> 8) / float(1 << 24) * 2.f - 1.f) * 0.017f;
        if (withVoice && i >= 12000 && i < 40800) s[i] += 0.3f * std::sin(float(i) * 0.0288f);
    }
    return s;
}

void Detect(benchmark::State& state, bool withVoice) {
    const std::vector<float> second = Capture(withVoice);
    engine::VoiceActivitySettings settings;
    settings.calibrationSeconds = 0;  // measure detection, not the start-up calibration
    for (auto _ : state) {
        engine::VoiceActivityDetector vad(settings);
        for (size_t i = 0; i < second.size(); i += 1024)
            vad.Process(std::span<const float>(second.data() + i, std::min<size_t>(1024, second.size() - i)));
        engine::VoiceActivityEvent e;
        while (vad.Poll(e)) benchmark::DoNotOptimize(e);
        benchmark::DoNotOptimize(vad.talking());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(second.size()));
}

void BM_VadOneSecondWithVoice(benchmark::State& state) { Detect(state, true); }
void BM_VadOneSecondNoise(benchmark::State& state) { Detect(state, false); }

}  // namespace

BENCHMARK(BM_VadOneSecondWithVoice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VadOneSecondNoise)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
