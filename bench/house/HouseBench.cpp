// The real house scene at 1080 x 1920 off-screen: one rendered frame, one whole frame (game
// logic, interface, drawing), and the logic alone (Pofo's physics included), at rest and
// while Pofo is thrown about.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/ui/UiRenderPass.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/pet/PlayerEating.h"
#include "game/scenes/GameBoot.h"

namespace {

struct House {
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::SdlRenderer> renderer;

    House() {
        engine::Log::SetStderr(false);
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = std::filesystem::temp_directory_path() / "pofo-bench-house";
        const std::string closed = "http://127.0.0.1:1";
        for (const char* key : {"backendUrl", "gameDataUrl", "codesUrl", "probeUrl"}) o.settings[key] = closed;
        o.settings["countryServiceUrls"] = closed + "/a," + closed + "/b," + closed + "/c," + closed + "/d";
        app = std::make_unique<engine::App>(o, pofo::BootGame);
        app->Launch();
        app->RunFrames(60 * 10);  // past the loading screen
        renderer = engine::SdlRenderer::OpenOffscreen({1080, 1920});
    }
    ~House() {
        engine::ui::UiRenderPass::Release();
        engine::SpriteRenderPass::Release();
        renderer.reset();
        app->Quit();
    }
    void Render() {
        renderer->BeginFrame();
        engine::SpriteRenderPass::Draw(*renderer);
        engine::ui::UiRenderPass::Draw(*renderer);
        renderer->EndFrame();
    }
};

House* g_house = nullptr;

House& TheHouse() {
    if (!g_house) g_house = new House;
    return *g_house;
}

void BM_HouseRenderedFrame(benchmark::State& state) {
    House& h = TheHouse();
    h.Render();  // warm the picture caches
    for (auto _ : state) h.Render();
}
BENCHMARK(BM_HouseRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_HouseWholeFrame(benchmark::State& state) {
    House& h = TheHouse();
    for (auto _ : state) {
        h.app->Frame(1.0 / 60);
        h.Render();
    }
}
BENCHMARK(BM_HouseWholeFrame)->Unit(benchmark::kMillisecond);

void BM_HouseLogicFrame(benchmark::State& state) {
    House& h = TheHouse();
    for (auto _ : state) h.app->Frame(1.0 / 60);
}
BENCHMARK(BM_HouseLogicFrame)->Unit(benchmark::kMillisecond);

// The same while Pofo is in the air and landing: it is thrown again every second and a half,
// so the physics step always has a body awake and contacts beginning and ending.
void BM_HouseLogicFrameThrown(benchmark::State& state) {
    House& h = TheHouse();
    engine::Rigidbody2D* pofo = nullptr;
    if (auto* eating = pofo::PlayerEating::instance()) pofo = eating->gameObject().GetComponent<engine::Rigidbody2D>();
    if (!pofo) {
        state.SkipWithError("no pet body in the house");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) pofo->SetVelocity({frame % 180 ? 9.f : -9.f, 30.f});
        h.app->Frame(1.0 / 60);
    }
}
BENCHMARK(BM_HouseLogicFrameThrown)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_house;  // before the process's statics go
    return 0;
}
