#pragma once
// The obstacles of Pofo Ball: blocks standing on the floor or hanging from the ceiling, each
// with a gate across the whole track behind it that scores once when the ball is past.
#include "game/minigames/framework/blocks/Obstacle.h"
#include "game/minigames/framework/blocks/Spawner.h"

namespace pofo {

class BallController;
class PassGate;

class BallBlock : public Obstacle {
public:
    PassGate* gate = nullptr;
    bool onCeiling = false;
    float width = 0.9f;
    float height = 1.f;
};

// Blocks at a fixed pace ahead of the ball, while it rolls.
class BallSpawner : public Spawner {
public:
    static inline BallSpawner* instance = nullptr;
    BallController* ball = nullptr;
    float ahead = 9.f;

    float GetInterval() override;
    engine::Vec3 GetSpawnPos() override;
    // The nearest block the ball has not yet passed, or none.
    BallBlock* NextBlock() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine Spawning() override;
};

}  // namespace pofo
