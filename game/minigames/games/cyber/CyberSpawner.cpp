/*
 * Sends drones ahead of the runner in rounds while it runs, and measures the free room in a lane
 * for the bot. The routine first returns all drones to the pool, then waits for a running runner
 * and one second more. When the runner stops, the rounds end after the current interval, and the
 * next start waits that second again.
 */
#include "game/minigames/games/cyber/CyberSpawner.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/minigames/games/cyber/CyberRunner.h"

namespace pofo {

void CyberSpawner::Awake() {
    SpawnerInLane::Awake();
    instance = this;
}

void CyberSpawner::OnDestroy() {
    SpawnerInLane::OnDestroy();
    if (instance == this) instance = nullptr;
}

engine::Vec3 CyberSpawner::GetSpawnPos() {
    engine::Vec3 p = transform().position();
    if (runner) p.x = runner->transform().position().x + ahead;
    return p;
}

engine::Routine CyberSpawner::Spawning() {
    itemPool.ReturnAllItemsToPool();
    auto running = [this] { return runner && runner->canMove && !runner->dead(); };
    for (;;) {
        co_await engine::Wait::Until(running);
        co_await engine::Wait::Seconds(1.f);
        while (running()) {
            SpawnProcess();
            co_await engine::Wait::Seconds(GetInterval());
            DespawnBehind();
        }
    }
}

float CyberSpawner::Clearance(float laneY) const {
    float nearest = 1e9f;
    if (!runner) return nearest;
    const float x = runner->transform().position().x;
    for (PoolableObject* item : itemPool.pooledItems) {
        // A drone lying in the pool is not in play, so its position must not count.
        if (itemPool.Contains(item)) continue;
        const engine::Vec3 p = item->transform().position();
        // A drone counts until the runner is 0.9 past it, a little more than the 0.8 at which the
        // hit box (0.4) and the runner's circle (0.4) part.
        if (std::abs(p.y - laneY) < 0.1f && p.x + 0.9f > x) nearest = std::min(nearest, std::max(0.f, p.x - x));
    }
    return nearest;
}

}  // namespace pofo
