// One frame of an endless-runner minigame: 300 pooled scoring obstacles out on the field with
// their trigger colliders, scrolling past a dynamic player that runs on a floor.
#include <benchmark/benchmark.h>

#include <string>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/Spawner.h"

using namespace engine;
using namespace pofo;

namespace {

// Keeps the obstacles scrolling by: the runner stays, the world moves towards it.
struct Scroll : Component {
    void Update() override {
        Vec3 p = transform().position();
        p.x -= 6.f * Time::deltaTime();
        if (p.x < -12.f) p.x += 24.f;
        transform().SetPosition(p);
    }
};

void BM_RunnerFrame(benchmark::State& state) {
    bench::ResetWorld(5);
    GameObject::Create("Stats").AddComponent<GameplayStats>();
    auto& floor = GameObject::Create("Floor");
    floor.transform().SetPosition({0, -3, 0});
    floor.AddComponent<BoxCollider2D>().SetSize({200, 1});
    auto& player = GameObject::Create("Player");
    player.SetTag("Player");
    player.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    player.AddComponent<CircleCollider2D>().SetRadius(0.5f);

    auto& spawnerObject = GameObject::Create("Spawner");
    spawnerObject.SetActive(false);
    auto& spawner = spawnerObject.AddComponent<SpawnerInLane>();
    for (int i = 0; i < 300; ++i) {
        auto& o = GameObject::Create("Obstacle" + std::to_string(i));
        auto& points = o.AddComponent<ObstaclePoints>();
        points.objectIndex = i % 3;
        o.AddComponent<BoxCollider2D>().SetTrigger(true);
        o.AddComponent<Scroll>();
        spawner.obstacles.push_back(&points);
    }
    for (float y : {-2.f, 0.f, 2.f}) {
        auto& lane = GameObject::Create("Lane");
        lane.transform().SetPosition({12, y, 0});
        spawner.lanes.push_back(&lane.transform());
    }
    spawner.itemVariations = 3;
    spawner.maxSpawnCountPerRound = 3;
    spawnerObject.SetActive(true);
    // The whole pool out on the field at once, the worst a long run gets.
    for (int i = 0; i < 300; ++i) spawner.SpawnProcess();
    for (PoolableObject* item : spawner.itemPool.pooledItems)
        item->transform().SetPosition({Random::Range(-12.f, 12.f), Random::Range(-2.5f, 2.5f), 0});
    bench::RunFrames(60);
    bench::TimeFrames(state);
    state.counters["out"] = double(spawner.itemPool.outCount());
    bench::EndWorld();
}
BENCHMARK(BM_RunnerFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
BENCHMARK_MAIN();
