// Frame cost of the house screen at 1080 x 1920 off-screen, and the cost of the procedural
// pictures it is built from when the cache misses.
//   pofo_bench_render [--screenshot=FILE.png] [benchmark flags]
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HouseFrame.h"
#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/art/PofoArt.h"
#include "game/art/RoomArt.h"

namespace {

using namespace engine;

constexpr Vec2i kScreen{1080, 1920};

// The off-screen renderer at the phone's size; without one the benchmark is skipped.
std::unique_ptr<SdlRenderer> OpenOrSkip(benchmark::State& state) {
    auto renderer = SdlRenderer::OpenOffscreen(kScreen);
    if (!renderer) state.SkipWithError("no off-screen renderer");
    return renderer;
}

void DrawHouse(Renderer& renderer, bench::HouseFrame& house, int frame) {
    renderer.BeginFrame();
    house.Queue(frame);
    renderer.EndFrame();
}

// A second of frames fills the caches (every mouth picture of the talking cycle), so what
// follows is steady frames; returns the next frame's number.
int WarmUp(Renderer& renderer, bench::HouseFrame& house) {
    int frame = 0;
    for (; frame < 60; ++frame) DrawHouse(renderer, house, frame);
    return frame;
}

// Pofo half dirty and half soaped: every layer of the body drawn.
Material MessyPofo() {
    Material m;
    m.SetFloat(pofo::art::kDirtyLevel, 0.5f);
    m.SetFloat(pofo::art::kSoapLevel, 0.5f);
    return m;
}

void BM_HouseFrame(benchmark::State& state) {
    auto renderer = OpenOrSkip(state);
    if (!renderer) return;
    bench::HouseFrame house(*renderer);
    int frame = WarmUp(*renderer, house);
    for (auto _ : state) DrawHouse(*renderer, house, frame++);
    state.counters["quads"] = renderer->LastFrame().quads;
    state.counters["texts"] = renderer->LastFrame().texts;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMillisecond);

// The same screen while the camera slides from room to room: every frame shows two of the
// house's room pictures, each drawn once and then taken from the cache.
void BM_HouseFrameMovingRooms(benchmark::State& state) {
    auto renderer = OpenOrSkip(state);
    if (!renderer) return;
    bench::HouseFrame house(*renderer);
    // 21 frames make a 0.35 s slide; one pass over all rooms fills the caches.
    auto step = [&](int frame) {
        int slide = frame / 21 % 8;
        house.SlideRooms(slide, float(frame % 21 + 1) / 21.f);
        DrawHouse(*renderer, house, frame);
    };
    int frame = 0;
    for (; frame < 8 * 21; ++frame) step(frame);
    for (auto _ : state) step(frame++);
    state.counters["quads"] = renderer->LastFrame().quads;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HouseFrameMovingRooms)->Unit(benchmark::kMillisecond);

// The steady house frame with the full-screen post effect (0 none, 1 drug, 2 neon): the
// difference to 0 is what the pass adds to a frame.
void BM_HouseFramePostEffect(benchmark::State& state) {
    auto renderer = OpenOrSkip(state);
    if (!renderer) return;
    PostEffectSettings fx;
    if (state.range(0) == 1) fx.drug = 1.f;
    if (state.range(0) == 2) fx.neon = 1.f;
    bench::HouseFrame house(*renderer);
    int frame = WarmUp(*renderer, house);
    for (auto _ : state) {
        fx.time = float(frame) / 60.f;
        renderer->SetPostEffect(fx);
        DrawHouse(*renderer, house, frame++);
    }
}
BENCHMARK(BM_HouseFramePostEffect)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The pass alone over a 1080 x 1920 frame (1 drug, 2 neon).
void BM_PostEffectPass(benchmark::State& state) {
    std::vector<Color8> frame(1080 * 1920, Color8{180, 120, 90, 255});
    PostEffectSettings fx;
    (state.range(0) == 1 ? fx.drug : fx.neon) = 1.f;
    for (auto _ : state) {
        fx.time += 1.f / 60.f;
        ApplyPostEffect(frame.data(), 1080, 1920, 1080 * 4, fx);
        benchmark::DoNotOptimize(frame.data());
    }
}
BENCHMARK(BM_PostEffectPass)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

void BM_DrawPofoBody(benchmark::State& state) {
    const Material m = MessyPofo();
    int px = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(RenderDrawing(pofo::art::PofoBody(), m, {px, px}));
}
BENCHMARK(BM_DrawPofoBody)->Arg(256)->Arg(620)->Unit(benchmark::kMillisecond);

// A body redraw of any shape, state and look after an input change: args shape, state, rtx.
void BM_DrawPofoShape(benchmark::State& state) {
    const Material m = MessyPofo();
    const Drawing& d = pofo::art::PofoBodyOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(RenderDrawing(d, m, {620, 620}));
}
BENCHMARK(BM_DrawPofoShape)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The face layers redraw on every blink and lip-sync step.
void BM_DrawPofoFace(benchmark::State& state) {
    Material m;
    m.SetFloat(pofo::art::kMouthShape, static_cast<float>(pofo::art::MouthShape::Talking));
    m.SetFloat(pofo::art::kMouthOpen, 0.6f);
    int shape = static_cast<int>(state.range(0)), st = static_cast<int>(state.range(1));
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderDrawing(pofo::art::PofoEyesOf(shape, st, true), m, {620, 620}));
        benchmark::DoNotOptimize(RenderDrawing(pofo::art::PofoMouthOf(shape, st, true), m, {620, 620}));
    }
}
BENCHMARK(BM_DrawPofoFace)->ArgsProduct({{0, 2}, {0, 1, 3}})->Unit(benchmark::kMillisecond);

// The whole-picture forms.
void BM_DrawPofoSpecial(benchmark::State& state) {
    Material m;
    const Drawing* forms[] = {&pofo::art::PofoSkibidiBody(), &pofo::art::PofoExpiredBody(), &pofo::art::PofoEvolutionForm(0),
                              &pofo::art::PofoEvolutionForm(1), &pofo::art::PofoEvolutionForm(2)};
    const Drawing& d = *forms[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(RenderDrawing(d, m, {620, 620}));
    state.SetLabel(d.name);
}
BENCHMARK(BM_DrawPofoSpecial)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_DrawRoom(benchmark::State& state) {
    Material m;
    for (auto _ : state) benchmark::DoNotOptimize(RenderDrawing(pofo::art::RoomBackground(), m, {1080, 1920}));
}
BENCHMARK(BM_DrawRoom)->Unit(benchmark::kMillisecond);

// A label whose text changes every frame, as a counting coin display does: layout and
// rasterizing only (no pixels drawn).
void BM_ChangingLabel(benchmark::State& state) {
    auto renderer = std::make_unique<NullRenderer>();
    TextStyle style;
    style.size = 48.f;
    style.bold = true;
    style.outline = TextOutline{Color::Hex(0x3A2A5C), 5.f};
    TextDraw where;
    where.box = {100.f, 100.f, 300.f, 80.f};
    int value = 0;
    for (auto _ : state) {
        renderer->BeginFrame();
        renderer->DrawText(std::to_string(value++), style, where);
        renderer->EndFrame();
    }
}
BENCHMARK(BM_ChangingLabel)->Unit(benchmark::kMicrosecond);

// A screenshot of a steady house frame: draw, read the pixels back, write the PNG.
void BM_Screenshot(benchmark::State& state) {
    auto renderer = OpenOrSkip(state);
    if (!renderer) return;
    bench::HouseFrame house(*renderer);
    const std::string path = "/tmp/pofo-bench-screenshot-" + std::to_string(::getpid()) + ".png";
    int frame = WarmUp(*renderer, house);
    for (auto _ : state) {
        DrawHouse(*renderer, house, frame++);
        auto pixels = renderer->ReadPixels();
        if (!pixels || !SavePng(*pixels, path)) state.SkipWithError("screenshot failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_Screenshot)->Unit(benchmark::kMillisecond)->UseRealTime();

bool Screenshot(const std::string& path) {
    auto renderer = SdlRenderer::OpenOffscreen(kScreen);
    if (!renderer) return false;
    bench::HouseFrame house(*renderer);
    DrawHouse(*renderer, house, 0);
    auto pixels = renderer->ReadPixels();
    return pixels && SavePng(*pixels, path);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* flag = "--screenshot=";
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return Screenshot(argv[i] + std::strlen(flag)) ? 0 : 1;
    }
    Log::SetStderr(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
