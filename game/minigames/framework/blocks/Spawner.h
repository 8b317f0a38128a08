#pragma once
// Endless-runner spawners: every couple of seconds an item from the pool appears ahead of the
// player (at the spawner, in one of the lanes, or in a height range), and items left far
// behind go back to the pool.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class Transform;
}

namespace pofo {

class Spawner : public engine::Component {
public:
    static inline Spawner* instance = nullptr;
    engine::Transform* player = nullptr;
    std::vector<PoolableObject*> obstacles;
    ItemPool itemPool;
    int itemVariations = 1;
    bool preserveY = false;
    float spawnInterval = 2.f;
    float offsetFromPlayer = 6.f;

    void StartSpawning();
    void StopSpawning();
    virtual PoolableObject* SpawnProcess();
    virtual float GetInterval();
    virtual engine::Vec3 GetSpawnPos();
    // Items behind the player by more than the offset go back to the pool.
    void DespawnBehind();

    void Awake() override;
    void OnDestroy() override;

protected:
    virtual engine::Routine Spawning();
    PoolableObject* SpawnAt(int variation, engine::Vec3 position);
    engine::RoutineId loop_;
};

// Several per step, each in a lane not used yet in that step (heights, or depths across).
class SpawnerInLane : public Spawner {
public:
    std::vector<engine::Transform*> lanes;
    int maxSpawnCountPerRound = 1;
    float currentSpawnRate = 1.f;
    bool horizontal = false;  // lanes across the depth (z) instead of heights (y)
    std::vector<float> lastHeights;
    PoolableObject* SpawnProcess() override;
};

class SpawnerInRange : public Spawner {
public:
    int maxSpawnCountPerRound = 1;
    float spawnRange = 10.55f;
    float currentSpawnRate = 1.f;
    std::vector<float> lastHeights;
    PoolableObject* SpawnProcess() override;
};

}  // namespace pofo
