#pragma once
// The rings of Helix Pofo, placed 4 apart downwards, seven at a time as the ball gets near the
// last ones, and sent back to the pool once they are above the view.
#include <vector>

#include "engine/core/Component.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class Camera;
}

namespace pofo {

class HelixBall;
class HelixPlatform;

class HelixPlatformSp : public engine::Component {
public:
    static inline HelixPlatformSp* instance = nullptr;
    static constexpr float distanceBetweenObjects = 4.f;
    static constexpr int kPerBatch = 7;

    std::vector<PoolableObject*> rings;
    ItemPool itemPool;
    HelixBall* ball = nullptr;
    engine::Camera* playerCamera = nullptr;
    float objectSpawnedTo = 0.f;  // the height of the next ring
    float nextCheck = 4.f;        // spawn more once the ball is below this
    bool canSpawn = true;

    // The ring whose top lies in (low, high], the highest first; none if there is none.
    HelixPlatform* RingBetween(float low, float high) const;
    // The nearest ring below a height (the one the ball falls to next).
    HelixPlatform* RingBelow(float y) const;
    void SpawnBatch();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool first_ = true;
};

}  // namespace pofo
