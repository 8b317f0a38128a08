#pragma once
// The pipes of Flappy Pofo: pairs with a gap at a random height, one at a fixed interval
// ahead of the bird while it flies (not before its first tap), sent back to the pool once
// left behind.
#include "engine/routine/Routine.h"
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/Spawner.h"

namespace pofo {

class FlappyController;
class PassGate;

// One pair of pipes around its gap; the gate in the gap scores.
class FlappyPipe : public Obstacle {
public:
    PassGate* gate = nullptr;
    float gapHeight = 2.8f;
};

class FlappySpawner : public SpawnerInRange {
public:
    static inline FlappySpawner* instance = nullptr;
    FlappyController* bird = nullptr;
    float ahead = 6.5f;  // spawn distance in front of the bird

    float GetInterval() override { return spawnInterval; }
    engine::Vec3 GetSpawnPos() override;
    // The first pipe whose far side the bird has not yet cleared, or none.
    FlappyPipe* NextPipe(float clearance) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine Spawning() override;
};

}  // namespace pofo
