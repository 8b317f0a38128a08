#pragma once
// The endless road: two terrain segments leap-frog each other as the vehicle drives on. Each
// check (once a second) moves every segment the vehicle has passed far enough (a boosted
// vehicle can pass more than one between checks), reshapes it to the hills further on, sends
// pickups left behind back to the pool and puts new ones above the moved segment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "game/minigames/framework/blocks/ItemPool.h"
#include "game/minigames/games/car/DriveHills.h"

namespace engine {
class EdgeCollider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace pofo {

class InfiniteTerrainAccomodator : public engine::Component {
public:
    static inline InfiniteTerrainAccomodator* instance = nullptr;
    static constexpr float kDespawnBehind = 13.f;
    static constexpr float kChunkWidth = 7.5f;

    engine::GameObject* terrainInstances[2] = {nullptr, nullptr};
    engine::EdgeCollider2D* terrainColliders[2] = {nullptr, nullptr};
    std::vector<PoolableObject*> collectables;  // the items of the pool "Collectables"
    ItemPool itemPool;
    engine::Transform* vehicle = nullptr;
    float lenghtInterval = 50.f;
    float terrainLength = 60.f;
    float pointSpacing = 1.f;
    int numberOfItemsToSpawn = 10;
    bool moreCoins = false;
    bool canmove = false;
    int timesMoved = 0;
    int terrainToMove = 0;
    std::uint32_t seed = 1;

    // The outline points between pickups: n, or n / 1.75 with more coins (so about 1.75 times
    // as many), halves to even.
    static int Spacing(int n, bool moreCoins);
    // Which pickup: 0 coin (0.665), else 2 nitro (0.55 of the rest), else 1 clock.
    static int Variation(float first, float second);

    // Lays both segments from x `start` and puts pickups over them.
    void Build(float start);
    void StartMoving();
    void StopMoving();
    // Moves every segment the vehicle has passed; the number moved.
    int Check();
    void Move();
    void SpawnCoins(int segment);
    void SpawnMoreCoins() { moreCoins = true; }
    PoolableObject* SpawnProcess(engine::Vec3 position, int variation);
    void CheckIfNeedsToDespawn();
    float segmentStart(int segment) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void Shape(int segment, float start);
    engine::Routine Checking();
    engine::RoutineId checking_;
    std::vector<engine::SpriteRenderer*> chunks_[2];
};

}  // namespace pofo
