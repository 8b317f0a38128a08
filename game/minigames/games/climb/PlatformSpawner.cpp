/*
 * Keeps a ladder of pooled platforms ahead of the player. Restart empties the field and lays ten
 * rows; Update then adds five more whenever the player passes nextCheck, and returns those left
 * below the view. SpawnRows advances objectSpawnedTo, so each batch continues where the last one
 * ended.
 */
#include "game/minigames/games/climb/PlatformSpawner.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "game/minigames/games/climb/DoodleJumpController.h"
#include "game/minigames/games/climb/Platform.h"

namespace pofo {

void PlatformSpawner::Awake() {
    instance = this;
    itemPool = ItemPool(platforms, "Platforms");
}

void PlatformSpawner::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlatformSpawner::Restart(float fromY, float firstX) {
    itemPool.ReturnAllItemsToPool();
    objectSpawnedTo = fromY;
    first_ = true;
    firstX_ = firstX;
    SpawnRows(kRowsPerBatch * 2);
}

void PlatformSpawner::SpawnRows(int rows) {
    const float halfWidth = playerCamera ? playerCamera->orthographicSize * 1080.f / 1920.f : 2.8f;
    // Keeps the whole platform inside the middle 90% of the view. With the fallback half width of
    // 2.8 the centre stays within 2.8 * 0.9 - 0.65 = 1.87 of the middle.
    const float limit = halfWidth * 0.9f - Platform::kWidth / 2;
    const float center = playerCamera ? playerCamera->transform().position().x : 0.f;
    for (int r = 0; r < rows; ++r) {
        // The upper bound is exclusive, so this gives one or two.
        const int count = first_ ? 1 : engine::Random::Range(1, 3);
        for (int i = 0; i < count; ++i) {
            auto* platform = static_cast<Platform*>(itemPool.GetItem(0));
            // With no platform to be had, nextCheck keeps its old value, so Update tries again on
            // a later frame while the player is above it.
            if (!platform) return;
            const float x = first_ ? firstX_ : center + engine::Random::Range(-limit, limit);
            platform->transform().SetPosition({x, objectSpawnedTo, 0});
            // The first row is a safe start: green, under the player.
            if (first_) platform->SetType(PlatformType::Green);
            first_ = false;
        }
        objectSpawnedTo += distanceBetweenObjects;
    }
    // Six rows below the next free height. Restart from -3 with a spacing of 3 ends at 27 and sets
    // this to 9, while the top row stands at 24, so new rows come well before the player runs out.
    nextCheck = objectSpawnedTo - distanceBetweenObjects * 6;
}

void PlatformSpawner::EnsureGreenAt(engine::Vec3 position) {
    for (Platform* platform : Active()) {
        const engine::Vec3 p = platform->transform().position();
        if (platform->platformType == PlatformType::Green && std::abs(p.x - position.x) < 0.3f && std::abs(p.y - position.y) < 0.3f)
            return;
    }
    // The type is set after the item is taken, because Platform::OnEnable may pick a random one.
    if (auto* platform = static_cast<Platform*>(itemPool.GetItem(0))) {
        platform->transform().SetPosition(position);
        platform->SetType(PlatformType::Green);
    }
}

std::vector<Platform*> PlatformSpawner::Active() const {
    std::vector<Platform*> out;
    // pooledItems also lists the platforms in use; Contains tells which ones are lying idle in the
    // pool.
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item)) out.push_back(static_cast<Platform*>(item));
    return out;
}

void PlatformSpawner::Update() {
    DoodleJumpController* player = DoodleJumpController::instance;
    if (canSpawn && player && player->transform().position().y > nextCheck) SpawnRows(kRowsPerBatch);
    if (!playerCamera) return;
    // Under the view (viewport y below -0.1) they go back to the pool.
    const float bottom = playerCamera->transform().position().y - playerCamera->orthographicSize * 1.2f;
    for (PoolableObject* item : itemPool.pooledItems)
        if (!itemPool.Contains(item) && item->transform().position().y < bottom) item->Despawn();
}

}  // namespace pofo
