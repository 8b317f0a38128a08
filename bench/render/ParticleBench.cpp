// Particle costs: one simulation step of 5,000 live particles with every over-life change on,
// and one frame that queues (and on the SDL back end draws) 1,000 of them through the camera.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderPass.h"

namespace {

using namespace engine;

// A looping system that holds about `alive` particles: each lives a second and `alive` are
// born per second, so every step both ages and replaces a sixtieth of them.
ParticleSystem& Busy(int alive) {
    auto& ps = GameObject::Create("Busy").AddComponent<ParticleSystem>();
    ps.main.seed = 1;
    ps.main.maxParticles = alive + alive / 10;
    ps.main.startLifetime = 1.f;
    ps.main.startSpeed = {1.f, 3.f};
    ps.main.startSize = {0.1f, 0.3f};
    ps.main.startRotation = {0.f, 360.f};
    ps.main.startColor = ParticleColor::Palette({Color::Hex(0xFF5A7A), Color::Hex(0xFFC93C), Color::Hex(0x3CC8FF)});
    ps.main.gravityModifier = 0.5f;
    ps.main.prewarm = true;
    ps.emission.rateOverTime = float(alive);
    ps.shape = {.shape = EmitterShape::Circle, .radius = 2.f};
    ps.lifetime.drag = 0.8f;
    ps.lifetime.speed = AnimationCurve::EaseInOut(0.f, 1.f, 1.f, 0.3f);
    ps.lifetime.size = AnimationCurve::Linear(0.f, 1.f, 1.f, 0.2f);
    ps.lifetime.color = ColorGradient::FadeOut(0.6f);
    ps.lifetime.rotationSpeed = {-180.f, 180.f};
    ps.drawings = particles::ConfettiPieces();
    ps.Simulate(1.f / 60);
    return ps;
}

void BM_ParticleUpdate(benchmark::State& state) {
    World::Clear();
    ParticleSystem& ps = Busy(int(state.range(0)));
    for (auto _ : state) ps.Simulate(1.f / 60);
    state.counters["alive"] = ps.particleCount();
    state.counters["ns_per_particle"] = benchmark::Counter(
        double(state.iterations()) * ps.particleCount(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    World::Clear();
}
BENCHMARK(BM_ParticleUpdate)->Arg(5000)->Unit(benchmark::kMicrosecond);

template <class MakeRenderer>
void RenderParticles(benchmark::State& state, MakeRenderer make) {
    World::Clear();
    std::unique_ptr<Renderer> renderer = make();
    if (!renderer) {
        state.SkipWithError("no renderer");
        return;
    }
    GameObject::Create("Main Camera").AddComponent<Camera>();
    ParticleSystem& ps = Busy(int(state.range(0)));
    if (state.range(1) == 0) {
        ps.Clear();  // upright particles: the back end's plain copy instead of a rotated one
        ps.main.startRotation = 0.f;
        ps.lifetime.rotationSpeed = 0.f;
        ps.Simulate(1.f);
    }
    ps.Pause();  // the same particles every frame: the cost of drawing, not of living
    for (auto _ : state) {
        renderer->BeginFrame();
        SpriteRenderPass::Draw(*renderer);
        renderer->EndFrame();
    }
    state.counters["quads"] = renderer->LastFrame().quads;
    SpriteRenderPass::Release();
    World::Clear();
}

// Queueing only: building the quads, finding their pictures and sorting.
void BM_ParticleRenderQueue(benchmark::State& state) {
    RenderParticles(state, [] { return std::make_unique<NullRenderer>(); });
}
BENCHMARK(BM_ParticleRenderQueue)->Args({1000, 1})->Unit(benchmark::kMicrosecond);

// The same frame drawn by SDL's off-screen (software) renderer at 1080 x 1920, with turned
// particles and with upright ones.
void BM_ParticleRenderSdl(benchmark::State& state) {
    RenderParticles(state, [] { return std::unique_ptr<Renderer>(SdlRenderer::OpenOffscreen({1080, 1920})); });
}
BENCHMARK(BM_ParticleRenderSdl)->ArgNames({"n", "rotated"})->Args({1000, 1})->Args({1000, 0})->Unit(benchmark::kMicrosecond);

}  // namespace
