/*
 * Drops items in a loop that sleeps until play starts, waits a second, then alternates a spawn
 * with a random pause until play stops. Falling() reports from the item pool which drops are still
 * in the air.
 */
#include "game/minigames/games/food/FoodSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/games/food/FoodDrop.h"

namespace pofo {

void FoodSpawner::Awake() {
    Spawner::Awake();
    instance = this;
}

void FoodSpawner::OnDestroy() {
    Spawner::OnDestroy();
    if (instance == this) instance = nullptr;
}

float FoodSpawner::GetInterval() { return engine::Random::Range(minSpawnInterval, maxSpawnInterval); }

PoolableObject* FoodSpawner::SpawnProcess() {
    engine::Vec3 p = GetSpawnPos();
    p.x += engine::Random::Range(-range, range);
    return SpawnAt(engine::Random::value() < goodChance ? kGood : kBad, p);
}

engine::Routine FoodSpawner::Spawning() {
    itemPool.ReturnAllItemsToPool();
    // A null pointer counts as not playing, so the loop idles until one is set.
    auto on = [this] { return playing && *playing; };
    for (;;) {
        co_await engine::Wait::Until(on);
        co_await engine::Wait::Seconds(1.f);
        // Checked again after each pause, so play ending meanwhile drops nothing more.
        while (on()) {
            SpawnProcess();
            co_await engine::Wait::Seconds(GetInterval());
        }
    }
}

std::vector<FoodDrop*> FoodSpawner::Falling() const {
    std::vector<FoodDrop*> out;
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item) && !static_cast<FoodDrop*>(item)->resolved()) out.push_back(static_cast<FoodDrop*>(item));
    return out;
}

}  // namespace pofo
