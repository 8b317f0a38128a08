/*
 * Feeds pipes to the flying bird and finds the next one it must pass. The spawn routine first
 * clears the field, waits for flight, allows a 1.5 second lead-in, then alternates one spawn with
 * one interval until flight ends and it waits again.
 */
#include "game/minigames/games/flappy/FlappySpawner.h"

#include "engine/core/GameObject.h"
#include "game/minigames/games/flappy/FlappyController.h"

namespace pofo {

void FlappySpawner::Awake() {
    SpawnerInRange::Awake();
    instance = this;
}

void FlappySpawner::OnDestroy() {
    SpawnerInRange::OnDestroy();
    // A later spawner may already have taken the slot in its Awake, so only our own entry is
    // cleared.
    if (instance == this) instance = nullptr;
}

engine::Vec3 FlappySpawner::GetSpawnPos() {
    engine::Vec3 p = transform().position();
    if (bird) p.x = bird->transform().position().x + ahead;
    return p;
}

engine::Routine FlappySpawner::Spawning() {
    itemPool.ReturnAllItemsToPool();
    auto flying = [this] { return bird && bird->canMove && !bird->dead() && bird->hasGivenFirstTap; };
    for (;;) {
        co_await engine::Wait::Until(flying);
        co_await engine::Wait::Seconds(1.5f);
        while (flying()) {
            SpawnProcess();
            co_await engine::Wait::Seconds(GetInterval());
            if (bird && bird->canMove) DespawnBehind();
        }
    }
}

FlappyPipe* FlappySpawner::NextPipe(float clearance) const {
    if (!bird) return nullptr;
    const float x = bird->transform().position().x;
    FlappyPipe* best = nullptr;
    for (PoolableObject* item : itemPool.pooledItems) {
        // Pipes resting in the pool are not in play and must not be picked.
        if (itemPool.Contains(item)) continue;
        auto* pipe = static_cast<FlappyPipe*>(item);
        // With the bird at 10 and a clearance of 1, a pipe at 8.5 is passed (9.5) while one at 9.2
        // still counts.
        const float far = pipe->transform().position().x + clearance;
        if (far < x) continue;
        if (!best || pipe->transform().position().x < best->transform().position().x) best = pipe;
    }
    return best;
}

}  // namespace pofo
