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
#include "game/home/MapMode.h"
#include "game/home/RoomChanging.h"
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

// Rendered frames while the rig slides between rooms: a move every 24 frames (a 0.35 s
// slide and a short rest), back and forth over the middle rooms. The game's frames between
// them are not timed.
void BM_HouseRenderedFrameSliding(benchmark::State& state) {
    House& h = TheHouse();
    pofo::RoomChanging* rig = pofo::RoomChanging::instance;
    if (!rig) {
        state.SkipWithError("no room rig in the house");
        return;
    }
    // One pass over every room first draws each picture once: the timed slides take them
    // from the cache.
    auto slide = [&](bool right) {
        right ? rig->MoveRight() : rig->MoveLeft();
        for (int i = 0; i < 24; ++i) {
            h.app->Frame(1.0 / 60);
            h.Render();
        }
    };
    for (int i = 0; i < 3; ++i) slide(false);
    for (int i = 0; i < 8; ++i) slide(true);
    for (int i = 0; i < 5; ++i) slide(false);
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame % 24 == 0) (frame / 24 % 8 < 4) ? rig->MoveRight() : rig->MoveLeft();
        ++frame;
        h.app->Frame(1.0 / 60);
        state.ResumeTiming();
        h.Render();
    }
}
BENCHMARK(BM_HouseRenderedFrameSliding)->Unit(benchmark::kMillisecond);

// Rendered frames of the city map: 0 opening and closing it over and over (the camera's
// swing, the clouds and the buttons popping in, one second each way), 1 the map standing open.
void BM_HouseRenderedFrameMap(benchmark::State& state) {
    House& h = TheHouse();
    pofo::MapMode* map = pofo::MapMode::instance;
    if (!map) {
        state.SkipWithError("no map in the house");
        return;
    }
    const bool steady = state.range(0) == 1;
    // Once open and closed untimed: the city's and the clouds' pictures are drawn then.
    map->OpenMapMode();
    for (int i = 0; i < 60; ++i) h.app->Frame(1.0 / 60), h.Render();
    map->CloseMapMode();
    for (int i = 0; i < 60; ++i) h.app->Frame(1.0 / 60), h.Render();
    if (steady) {
        map->OpenMapMode();
        for (int i = 0; i < 90; ++i) h.app->Frame(1.0 / 60);
    }
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!steady && frame % 60 == 0) (frame / 60 % 2 == 0) ? map->OpenMapMode() : map->CloseMapMode();
        ++frame;
        h.app->Frame(1.0 / 60);
        state.ResumeTiming();
        h.Render();
    }
    if (map->isOpen()) map->CloseMapMode();
    for (int i = 0; i < 90; ++i) h.app->Frame(1.0 / 60);
}
BENCHMARK(BM_HouseRenderedFrameMap)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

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
