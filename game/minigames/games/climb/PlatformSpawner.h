#pragma once
// The platforms of Pofo Climb: rows a jump apart upwards, one or two platforms a row at
// random places across the view, five rows at a time as the player climbs past nextCheck;
// platforms that fall under the view go back to the pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class Camera;
}

namespace pofo {

class Platform;

class PlatformSpawner : public engine::Component {
public:
    static inline PlatformSpawner* instance = nullptr;
    static inline float distanceBetweenObjects = 3.f;
    static constexpr int kRowsPerBatch = 5;
    float objectSpawnedTo = -3.f;  // the height of the next row
    float nextCheck = -4.f;
    engine::Camera* playerCamera = nullptr;
    bool canSpawn = true;
    std::vector<PoolableObject*> platforms;
    ItemPool itemPool;

    void SpawnRows(int rows);
    // Back to a start: every platform in the pool, rows from `fromY`, the first one under x.
    void Restart(float fromY, float firstX);
    // A green platform at `position`, taken from the pool unless one is there already.
    void EnsureGreenAt(engine::Vec3 position);
    // The platforms out of the pool (the bot and tests read them).
    std::vector<Platform*> Active() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool first_ = true;
    float firstX_ = 0;
};

}  // namespace pofo
