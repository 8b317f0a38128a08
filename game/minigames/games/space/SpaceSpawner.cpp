/*
 * Feeds the field ahead of the ship and reports which rocks are still to be passed. Spawning sets
 * the pace and calls SpawnProcess, which takes its place from GetSpawnPos. Ship, spawner and bot
 * meet through the shared pool and the static instance.
 */
#include "game/minigames/games/space/SpaceSpawner.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/games/space/ShipController.h"

namespace pofo {

void SpaceSpawner::Awake() {
    SpawnerInRange::Awake();
    instance = this;
}

void SpaceSpawner::OnDestroy() {
    SpawnerInRange::OnDestroy();
    // A newer spawner may already hold the slot, and it must not be cleared by the old one going
    // away.
    if (instance == this) instance = nullptr;
}

engine::Vec3 SpaceSpawner::GetSpawnPos() {
    engine::Vec3 p = transform().position();
    // Only x follows the ship; the height stays the spawner's own.
    if (ship) p.x = ship->transform().position().x + ahead;
    return p;
}

PoolableObject* SpaceSpawner::SpawnProcess() {
    if (engine::Random::value() < pickupChance) {
        engine::Vec3 p = GetSpawnPos();
        p.y += engine::Random::Range(-spawnRange / 2.f, spawnRange / 2.f);
        return SpawnAt(kPickup, p);
    }
    return SpawnerInRange::SpawnProcess();  // rocks: itemVariations covers only them
}

engine::Routine SpaceSpawner::Spawning() {
    itemPool.ReturnAllItemsToPool();
    auto flying = [this] { return ship && ship->canMove && !ship->dead(); };
    for (;;) {
        // Death ends the inner loop and the routine waits here, then leaves one second of empty
        // sky before spawning again.
        co_await engine::Wait::Until(flying);
        co_await engine::Wait::Seconds(1.f);
        while (flying()) {
            SpawnProcess();
            co_await engine::Wait::Seconds(GetInterval());
            DespawnBehind();
        }
    }
}

std::vector<SpaceRock*> SpaceSpawner::RocksAhead() const {
    std::vector<SpaceRock*> rocks;
    if (!ship) return rocks;
    const float x = ship->transform().position().x;
    for (PoolableObject* item : itemPool.pooledItems) {
        if (itemPool.Contains(item) || item->objectIndex != kRock) continue;
        auto* rock = static_cast<SpaceRock*>(item);
        // The 0.4 matches the gate's offset: a rock of radius 0.5 at x = 10 counts until the ship
        // reaches 10.9.
        if (rock->transform().position().x + rock->radius + 0.4f > x) rocks.push_back(rock);
    }
    std::sort(rocks.begin(), rocks.end(),
              [](SpaceRock* a, SpaceRock* b) { return a->transform().position().x < b->transform().position().x; });
    return rocks;
}

}  // namespace pofo
