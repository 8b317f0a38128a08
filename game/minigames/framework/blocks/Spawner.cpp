/*
 * Runs a timed loop that takes items from a pool, places them and later returns those the player
 * has left behind. StartSpawning launches the Spawning routine, which calls the virtual
 * SpawnProcess and GetInterval, so a subclass can change what appears without touching the loop.
 * The lane and range versions place several items per step, and all of them go through SpawnAt.
 */
#include "game/minigames/framework/blocks/Spawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/minigames/framework/DificultyIncreasing.h"

namespace pofo {

void Spawner::Awake() {
    instance = this;
    // The pool is built from obstacles here, so that list must be filled before Awake.
    itemPool = ItemPool(obstacles, "Obstacles");
}

void Spawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Spawner::StartSpawning() {
    // Ending the old loop first keeps a second call from running two loops side by side.
    engine::StopRoutine(loop_);
    loop_ = engine::StartRoutine(this, Spawning());
}

void Spawner::StopSpawning() {
    // Also halts the difficulty ramp, which StartSpawning does not start again.
    DificultyIncreasing::StopIncreasing();
    engine::StopRoutine(loop_);
    loop_ = {};
}

engine::Routine Spawner::Spawning() {
    // Each start clears the field first, so items from the last round don't linger.
    itemPool.ReturnAllItemsToPool();
    co_await engine::Wait::Seconds(1.5f);
    for (;;) {
        SpawnProcess();
        co_await engine::Wait::Seconds(GetInterval());
        DespawnBehind();
    }
}

void Spawner::DespawnBehind() {
    if (!player) return;
    // With the player at x 20 and an offset of 6, items left of 14 go back.
    const float limit = player->position().x - offsetFromPlayer;
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item) && item->transform().position().x < limit) item->Despawn();
}

// An interval of 2 waits 1.5 to 2.5 s, drawn anew each time.
float Spawner::GetInterval() { return engine::Random::Range(spawnInterval - 0.5f, spawnInterval + 0.5f); }

engine::Vec3 Spawner::GetSpawnPos() { return transform().position(); }

PoolableObject* Spawner::SpawnAt(int variation, engine::Vec3 position) {
    PoolableObject* item = itemPool.GetItem(variation);
    if (!item) {
        engine::Log::Warning("Error, no items in pool");
        return nullptr;
    }
    // The item's own height wins over the one asked for, whatever lane or range was drawn.
    if (preserveY) position.y = item->transform().position().y;
    item->transform().SetPosition(position);
    return item;
}

PoolableObject* Spawner::SpawnProcess() {
    // Zero variations still draw index 0.
    return SpawnAt(engine::Random::Range(0, std::max(itemVariations, 1)), GetSpawnPos());
}

namespace {
// Draws `count` distinct values from `candidates`, none within `gap` of one already drawn,
// without replacement: the loop ends even when the lanes run out.
std::vector<float> DrawDistinct(std::vector<float> candidates, int count, float gap) {
    std::vector<float> used;
    while (int(used.size()) < count && !candidates.empty()) {
        const int pick = engine::Random::Range(0, int(candidates.size()));
        const float value = candidates[size_t(pick)];
        candidates.erase(candidates.begin() + pick);
        // From 0, 0.05 and 3 with a gap of 0.1, only two come out: 3 and one of the close pair.
        const bool near = std::any_of(used.begin(), used.end(), [&](float u) { return std::abs(u - value) <= gap; });
        if (!near) used.push_back(value);
    }
    return used;
}
}  // namespace

PoolableObject* SpawnerInLane::SpawnProcess() {
    if (lanes.empty()) return Spawner::SpawnProcess();
    // A maximum of 3 gives 1 to 3 items.
    int count = engine::Random::Range(1, std::max(maxSpawnCountPerRound, 1) + 1);
    std::vector<float> values;
    for (engine::Transform* lane : lanes) values.push_back(horizontal ? lane->position().z : lane->position().y);
    // Never more items than lanes: each needs a lane of its own.
    count = std::min(count, int(values.size()));
    lastHeights = DrawDistinct(values, count, 0.1f);
    PoolableObject* last = nullptr;
    for (float value : lastHeights) {
        engine::Vec3 p = GetSpawnPos();
        (horizontal ? p.z : p.y) = value;
        if (PoolableObject* item = SpawnAt(engine::Random::Range(0, std::max(itemVariations, 1)), p)) last = item;
    }
    return last;
}

PoolableObject* SpawnerInRange::SpawnProcess() {
    const int count = engine::Random::Range(1, std::max(maxSpawnCountPerRound, 1) + 1);
    lastHeights.clear();
    PoolableObject* last = nullptr;
    constexpr int kAttempts = 32;  // a full range gives up instead of drawing forever
    for (int i = 0; i < count; ++i) {
        float offset = 0;
        bool found = false;
        for (int attempt = 0; attempt < kAttempts && !found; ++attempt) {
            // A range of 10.55 reaches 5.275 above and below the spawner.
            offset = engine::Random::Range(-spawnRange / 2.f, spawnRange / 2.f);
            const float y = GetSpawnPos().y + offset;
            found = std::none_of(lastHeights.begin(), lastHeights.end(), [&](float h) { return std::abs(h - y) <= 2.f; });
        }
        // Once no free height is found the round ends with the items already placed.
        if (!found) break;
        engine::Vec3 p = GetSpawnPos();
        p.y += offset;
        if (PoolableObject* item = SpawnAt(engine::Random::Range(0, std::max(itemVariations, 1)), p)) {
            // Stores the height the item really got, which preserveY may have changed.
            lastHeights.push_back(item->transform().position().y);
            last = item;
        }
    }
    return last;
}

}  // namespace pofo
