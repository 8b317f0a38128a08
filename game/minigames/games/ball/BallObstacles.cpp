/*
 * Spawns blocks ahead of the ball while it rolls and clears those left behind. The spawn point
 * follows the ball, and NextBlock searches the blocks in play for the nearest one not yet passed.
 */
#include "game/minigames/games/ball/BallObstacles.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/minigames/games/ball/BallController.h"

namespace pofo {

void BallSpawner::Awake() {
    Spawner::Awake();
    instance = this;
}

void BallSpawner::OnDestroy() {
    Spawner::OnDestroy();
    if (instance == this) instance = nullptr;
}

float BallSpawner::GetInterval() { return engine::Random::Range(spawnInterval - 0.25f, spawnInterval + 0.25f); }

engine::Vec3 BallSpawner::GetSpawnPos() {
    engine::Vec3 p = transform().position();
    if (ball) p.x = ball->transform().position().x + ahead;
    return p;
}

engine::Routine BallSpawner::Spawning() {
    itemPool.ReturnAllItemsToPool();
    auto rolling = [this] { return ball && ball->canMove && !ball->dead(); };
    for (;;) {
        co_await engine::Wait::Until(rolling);
        // Runs again after each stop, so a revived ball also gets a second without new blocks.
        co_await engine::Wait::Seconds(1.f);
        while (rolling()) {
            SpawnProcess();
            co_await engine::Wait::Seconds(GetInterval());
            DespawnBehind();
        }
    }
}

BallBlock* BallSpawner::NextBlock() const {
    if (!ball) return nullptr;
    // A block counts until its far edge is 0.4 behind the ball's centre: with the ball at 10, one
    // ending at 9.65 is still next, one ending at 9.5 is not.
    const float x = ball->transform().position().x - 0.4f;
    BallBlock* best = nullptr;
    for (PoolableObject* item : itemPool.pooledItems) {
        // Items resting in the pool keep old positions and must not be picked.
        if (itemPool.Contains(item)) continue;
        auto* block = static_cast<BallBlock*>(item);
        const float far = block->transform().position().x + block->width / 2;
        if (far < x) continue;
        if (!best || block->transform().position().x < best->transform().position().x) best = block;
    }
    return best;
}

}  // namespace pofo
