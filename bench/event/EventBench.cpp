// The "POFO GAMES" event at 1080 x 1920 off-screen, reached as a player would (the start
// screen, the warning, each challenge's panel): one rendered frame of each challenge, and one
// whole frame (game logic, interface, drawing) while it is played. The challenges come one
// after another, so the benchmarks run in the order they are registered.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/app/App.h"
#include "engine/app/Presentation.h"
#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/ui/UiAutomation.h"
#include "engine/ui/UiRenderPass.h"
#include "game/scenes/GameBoot.h"

namespace {

const char* const kKinds[] = {"redlight", "bridge", "mingle"};

struct Event {
    std::unique_ptr<engine::App> app;
    std::unique_ptr<engine::SdlRenderer> renderer;
    int challenge = -1;  // index into kKinds of the challenge in play
    std::string error;

    Event() {
        engine::Log::SetStderr(false);
        engine::AppOptions o;
        o.headless = true;
        o.seed = 1;
        o.dataDir = std::filesystem::temp_directory_path() / "pofo-bench-event";
        std::filesystem::remove_all(o.dataDir);  // a loss wipes the save: start from a fresh one
        const std::string closed = "http://127.0.0.1:1";
        for (const char* key : {"backendUrl", "gameDataUrl", "codesUrl", "probeUrl"}) o.settings[key] = closed;
        o.settings["countryServiceUrls"] = closed + "/a," + closed + "/b," + closed + "/c," + closed + "/d";
        app = std::make_unique<engine::App>(o, pofo::BootGame);
        app->Launch();
        Seconds(4);
        if (!Console("need energy 1") || !Console("event start")) return;
        Seconds(1);
        if (!Tap("EventCanvas/StartScreen/Play")) return;
        Seconds(0.3);
        if (!Tap("PopUpCanvas/PopUp/Frame/Panel/OkButton")) return;  // the warning
        Seconds(9.5);
        if (!Tap("PopUpCanvas/PopUp/Frame/Panel/OkButton")) return;  // the how-to notice
        Seconds(0.3);
        renderer = engine::SdlRenderer::OpenOffscreen({1080, 1920});
        if (!renderer) {
            error = "no off-screen renderer";
            return;
        }
        renderer->SetPostEffect(engine::Presentation::postEffect());
        Expect(0);
    }
    ~Event() {
        engine::ui::UiRenderPass::Release();
        engine::SpriteRenderPass::Release();
        renderer.reset();
        app->Quit();
    }
    void Seconds(double s) { app->RunFrames(int(s * 60 + 0.5)); }
    bool Console(const std::string& line) {
        const engine::Console::Result r = engine::Console::Run(line);
        if (!r.ok) error = line + ": " + r.output;
        return r.ok;
    }
    bool Tap(const std::string& path) {
        engine::GameObject* g = engine::GameObject::Find(path);
        const engine::ui::UiActionResult r = g ? engine::ui::UiAutomation::Tap(*g) : engine::ui::UiActionResult{};
        if (!g || !r.ok) error = "tap " + path + ": " + (g ? r.message : "not found");
        return g && r.ok;
    }
    // The challenge in play must be the one asked for.
    void Expect(int index) {
        const engine::Console::Result r = engine::Console::Run("event");
        const std::string want = std::string("kind=") + kKinds[index] + " phase=play";
        if (r.ok && r.output.find(want) != std::string::npos) challenge = index;
        else error = "expected " + want + ", the event says: " + r.output;
    }
    // Wins the challenge on screen and plays through the next panel to the next challenge.
    bool Reach(int index) {
        while (error.empty() && challenge < index) {
            if (!Console("event stop win")) break;
            Seconds(12);
            if (!Tap("PopUpCanvas/PopUp/Frame/Panel/OkButton")) break;
            Seconds(0.3);
            Expect(challenge + 1);
        }
        if (error.empty() && challenge != index) error = "the challenges only go forward";
        return error.empty();
    }
    void Render() {
        renderer->BeginFrame();
        engine::SpriteRenderPass::Draw(*renderer);
        engine::ui::UiRenderPass::Draw(*renderer);
        renderer->EndFrame();
    }
};

Event* g_event = nullptr;

Event* TheEvent(benchmark::State& state, int index) {
    if (!g_event) g_event = new Event;
    if (!g_event->Reach(index)) {
        state.SkipWithError(g_event->error.c_str());
        return nullptr;
    }
    return g_event;
}

void RenderedFrame(benchmark::State& state, int index) {
    Event* e = TheEvent(state, index);
    if (!e) return;
    e->Render();  // warm the picture caches
    for (auto _ : state) e->Render();
}

// Played for at most 5 s of game time, short of any challenge's time limit.
void WholeFrame(benchmark::State& state, int index) {
    Event* e = TheEvent(state, index);
    if (!e) return;
    for (auto _ : state) {
        e->app->Frame(1.0 / 60);
        e->Render();
    }
}

void BM_EventRedLightRenderedFrame(benchmark::State& s) { RenderedFrame(s, 0); }
void BM_EventRedLightWholeFrame(benchmark::State& s) { WholeFrame(s, 0); }
void BM_EventBridgeRenderedFrame(benchmark::State& s) { RenderedFrame(s, 1); }
void BM_EventBridgeWholeFrame(benchmark::State& s) { WholeFrame(s, 1); }
void BM_EventMingleRenderedFrame(benchmark::State& s) { RenderedFrame(s, 2); }
void BM_EventMingleWholeFrame(benchmark::State& s) { WholeFrame(s, 2); }
BENCHMARK(BM_EventRedLightRenderedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventRedLightWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_EventBridgeRenderedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventBridgeWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_EventMingleRenderedFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EventMingleWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_event;  // before the process's statics go
    return 0;
}
