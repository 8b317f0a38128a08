// One frame (one fixed step of physics plus the frame loop around it) of:
//   - 200 dynamic circles piled in a box, kept awake (the worst case of a physics minigame);
//   - the house: one dynamic circle body on a floor between two walls, resting (asleep) and
//     kept awake (as while it is thrown around).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

void Wall(const char* name, Vec2 pos, Vec2 size) {
    auto& g = GameObject::Create(name);
    g.transform().SetPosition({pos.x, pos.y, 0});
    g.AddComponent<BoxCollider2D>().SetSize(size);
}

Rigidbody2D& Circle(const std::string& name, Vec2 pos, float radius) {
    auto& g = GameObject::Create(name);
    g.transform().SetPosition({pos.x, pos.y, 0});
    auto& rb = g.AddComponent<Rigidbody2D>();
    g.AddComponent<CircleCollider2D>().SetRadius(radius);
    return rb;
}

void Fresh() {
    Log::SetStderr(false);
    World::Clear();
    Time::Reset();
}

void Run(benchmark::State& state) {
    for (auto _ : state) World::RunFrame(Time::fixedDeltaTime());
    state.counters["contacts"] = double(Physics2D::contactCount());
    state.counters["bodies"] = double(Physics2D::bodyCount());
}

void BM_CirclesInABox(benchmark::State& state) {
    Fresh();
    Wall("Floor", {0, -0.5f}, {12, 1});
    Wall("Left", {-6.5f, 8}, {1, 18});
    Wall("Right", {6.5f, 8}, {1, 18});
    unsigned seed = 7;
    for (int i = 0; i < 200; ++i) {
        seed = seed * 1664525u + 1013904223u;
        float jitter = float(seed >> 8) / float(1 << 24) * 0.2f - 0.1f;  // so the columns tumble into a pile
        auto& rb = Circle("C" + std::to_string(i), {-5.f + float(i % 20) * 0.5f + jitter, 0.5f + float(i / 20) * 0.6f}, 0.22f);
        rb.SetSleepingAllowed(false);
    }
    for (int i = 0; i < 150; ++i) World::RunFrame(Time::fixedDeltaTime());  // let the pile form
    Run(state);
    World::Clear();
}
BENCHMARK(BM_CirclesInABox);

void House(bool keepAwake) {
    Fresh();
    Wall("Floor", {0, -4.5f}, {6, 1});
    Wall("WallLeft", {-3.5f, 0}, {1, 10});
    Wall("WallRight", {3.5f, 0}, {1, 10});
    auto& pofo = Circle("Pofo", {0, -3}, 1);
    pofo.SetFreezeRotation(true);
    pofo.SetSleepingAllowed(!keepAwake);
    if (keepAwake) pofo.SetVelocity({4, 0});
    for (int i = 0; i < 100; ++i) World::RunFrame(Time::fixedDeltaTime());
}

void BM_HouseResting(benchmark::State& state) {
    House(false);
    Run(state);
    World::Clear();
}
BENCHMARK(BM_HouseResting);

void BM_HouseAwake(benchmark::State& state) {
    House(true);
    Run(state);
    World::Clear();
}
BENCHMARK(BM_HouseAwake);

}  // namespace

BENCHMARK_MAIN();
