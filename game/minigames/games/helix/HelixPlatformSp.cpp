/*
 * Keeps rings ready below the falling ball by moving pooled ones down the tower. SpawnBatch places
 * them at objectSpawnedTo and sets the height that triggers the next batch, while Update compares
 * the ball with it and sends rings far above the camera back. The rings list must be filled before
 * Awake, which builds the pool from it, and SpawnBatch needs that pool.
 */
#include "game/minigames/games/helix/HelixPlatformSp.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/minigames/games/helix/HelixBall.h"
#include "game/minigames/games/helix/HelixPlatform.h"

namespace pofo {

void HelixPlatformSp::Awake() {
    instance = this;
    itemPool = ItemPool(rings, "Platforms");
}

void HelixPlatformSp::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HelixPlatformSp::SpawnBatch() {
    for (int i = 0; i < kPerBatch; ++i) {
        auto* ring = static_cast<HelixPlatform*>(itemPool.GetItem(0));
        // An empty pool ends the batch with nextCheck unchanged, so Update tries again on the next
        // frame from the height reached.
        if (!ring) return;
        ring->transform().SetPosition({0, objectSpawnedTo, 0});
        if (first_) ring->MakePlain();
        else ring->Randomize();
        first_ = false;
        if (ball) ball->lowestRingY = objectSpawnedTo;
        objectSpawnedTo -= distanceBetweenObjects;
    }
    // The first batch fills 0 to -24 and leaves objectSpawnedTo at -28, so the next one comes
    // below -12, with three rings still under the ball.
    nextCheck = objectSpawnedTo + distanceBetweenObjects * 4;
}

HelixPlatform* HelixPlatformSp::RingBetween(float low, float high) const {
    HelixPlatform* best = nullptr;
    for (PoolableObject* item : itemPool.pooledItems) {
        // Items the pool contains are waiting for use, and their old positions must not count as
        // rings of the tower.
        if (itemPool.Contains(item)) continue;
        const float y = item->transform().position().y;
        if (y > low && y <= high && (!best || y > best->transform().position().y)) best = static_cast<HelixPlatform*>(item);
    }
    return best;
}

HelixPlatform* HelixPlatformSp::RingBelow(float y) const { return RingBetween(-1e9f, y); }

void HelixPlatformSp::Update() {
    if (!ball) return;
    if (canSpawn && ball->transform().position().y < nextCheck) SpawnBatch();
    // Rings above the view (more than 1.2 views up) go back to the pool.
    if (!playerCamera) return;
    const float top = playerCamera->transform().position().y + playerCamera->orthographicSize * 1.4f;
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item) && item->transform().position().y > top) item->Despawn();
}

}  // namespace pofo
