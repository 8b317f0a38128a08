// One frame of a scene with 1,000 active components and 100 running routines.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

using namespace engine;

namespace {

// At a 1/60 s step each one turns 1.5 degrees, so every measured frame writes all 1,000
// transforms.
struct Spinner : Component {
    float angle = 0;
    void Update() override {
        angle += 90.f * Time::deltaTime();
        transform().SetLocalEulerAngles({0, 0, angle});
    }
};

// The loop has no exit, so the routines keep running through the measurement, alternating a timed
// wait with a one-frame wait.
Routine Pulse(Spinner* s) {
    for (;;) {
        co_await Wait::Seconds(0.05f);
        s->angle = 0;
        co_await Wait::NextFrame();
    }
}

void BM_Frame(benchmark::State& state) {
    Log::SetStderr(false);
    // World and Time are global state, so both are reset before the scene is built.
    World::Clear();
    Time::Reset();
    auto& root = GameObject::Create("Root");
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 1000; ++i) {
        auto& go = GameObject::Create("S" + std::to_string(i), &root.transform());
        spinners.push_back(&go.AddComponent<Spinner>());
    }
    for (int i = 0; i < 100; ++i) StartRoutine(spinners[size_t(i)], Pulse(spinners[size_t(i)]));
    // One untimed frame keeps first-frame work out of the measurement.
    World::RunFrame(1.0 / 60);
    for (auto _ : state) World::RunFrame(1.0 / 60);
    // Read before the world is cleared, while the routines still run.
    state.counters["routines"] = double(RunningRoutineCount());
    World::Clear();
}
BENCHMARK(BM_Frame);

}  // namespace

BENCHMARK_MAIN();
