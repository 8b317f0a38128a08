#pragma once
// The obstacles of Cyber Pofo: laser drones in one or two of the three lanes at a time, each
// with a gate across all lanes behind it that scores once passed.
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/Spawner.h"

namespace pofo {

class CyberRunner;
class PassGate;

class CyberDrone : public Obstacle {
public:
    PassGate* gate = nullptr;
};

class CyberSpawner : public SpawnerInLane {
public:
    static inline CyberSpawner* instance = nullptr;
    CyberRunner* runner = nullptr;
    float ahead = 10.f;

    engine::Vec3 GetSpawnPos() override;
    // How far ahead of the runner the nearest drone in the lane at `laneY` is (a very large
    // number when the lane is clear); drones alongside count as 0.
    float Clearance(float laneY) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine Spawning() override;
};

}  // namespace pofo
