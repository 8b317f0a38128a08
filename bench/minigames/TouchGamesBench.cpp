// One headless frame of each touch minigame in play: Pofo Find, Pofo Pizza (a pizza on the belt),
// Pofo Tennis (ball in flight,
// the computer's racket following) and Pofo Hockey (puck, paddles and rails in the solver).
#include <benchmark/benchmark.h>

#include <string>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/store/Prefs.h"
#include "game/minigames/games/barber/BarberScene.h"
#include "game/minigames/games/barber/MaskDrawing.h"
#include "game/minigames/games/hockey/HockeyPieces.h"

using namespace engine;
using namespace pofo;

namespace {

void BM_GameFrame(benchmark::State& state) {
    const int id = int(state.range(0));
    bench::ResetWorld(3);
    Prefs::SetInt("TwoPlayers" + std::to_string(id), 0);
    bench::OpenMinigame(id, 60);
    bench::TimeFrames(state, [id](long frame) {
        // Keep the hockey puck moving: a frame with it resting would flatter the solver.
        if (id == 14 && frame > 0 && frame % 120 == 0 && HockeyPuck::instance && HockeyPuck::instance->body)
            HockeyPuck::instance->body->SetVelocity({7.f, -9.f});
    });
    bench::EndWorld();
}
BENCHMARK(BM_GameFrame)->Arg(11)->Arg(10)->Arg(14)->Arg(25)->Arg(6)->Repetitions(5)->ReportAggregatesOnly(true);

// One stroke step of the razor at the guide's full resolution: a disc painted into the mask
// (range(0) is the radius: 8, or 24 with XL), the hair left counted, and the hair picture
// published for the frame.
void BM_BarberStrokeStep(benchmark::State& state) {
    World::Clear();
    const int n = kBarberGuidePixels;
    engine::Image guide(n, n, {255, 0, 0, 255});
    auto& mask = GameObject::Create("Face").AddComponent<MaskDrawing>();
    mask.AcceptGuide(std::make_shared<const engine::Image>(std::move(guide)));
    mask.ClearMask();
    const int r = int(state.range(0));
    int step = 0, left = 0;
    for (auto _ : state) {
        mask.DrawOnMask((step * 7) % n, (step * 13) % n, r);
        left = mask.CheckIfGuideIsCorrect(mask.threshold).count;
        mask.LateUpdate();
        if (++step % 400 == 0) mask.ClearMask();
    }
    state.counters["left"] = double(left);
    World::Clear();
}
BENCHMARK(BM_BarberStrokeStep)->Arg(8)->Arg(24)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
BENCHMARK_MAIN();
