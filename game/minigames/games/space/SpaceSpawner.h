#pragma once
// What floats at Pofo's saucer in Pofo Space: asteroids at random heights, one or two at a
// time, each with a gate across the whole sky behind it that scores once passed, and now and
// then a size pickup.
#include <vector>

#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/Spawner.h"

namespace pofo {

class PassGate;
class ShipController;

class SpaceRock : public Obstacle {
public:
    PassGate* gate = nullptr;
    float radius = 0.6f;
};

class SpaceSpawner : public SpawnerInRange {
public:
    static inline SpaceSpawner* instance = nullptr;
    static constexpr int kRock = 0, kPickup = 1;
    ShipController* ship = nullptr;
    float ahead = 8.f;
    float pickupChance = 0.15f;

    engine::Vec3 GetSpawnPos() override;
    PoolableObject* SpawnProcess() override;
    // The rocks out of the pool whose far side is ahead of the ship, nearest first.
    std::vector<SpaceRock*> RocksAhead() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine Spawning() override;
};

}  // namespace pofo
