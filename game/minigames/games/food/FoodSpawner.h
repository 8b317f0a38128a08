#pragma once
// Drops food over Pofo in Pofo Food: every 0.2 to 2 seconds, at a random x within `range`
// of the spawner, good food (variation 0) four times in five, else something bad.
#include <vector>

#include "game/minigames/framework/blocks/Spawner.h"

namespace pofo {

class FoodDrop;

class FoodSpawner : public Spawner {
public:
    static inline FoodSpawner* instance = nullptr;
    static constexpr int kGood = 0, kBad = 1;
    float range = 1.f;
    float minSpawnInterval = 0.2f;
    float maxSpawnInterval = 2.f;
    float goodChance = 0.8f;
    bool* playing = nullptr;  // spawns while this is true

    float GetInterval() override;
    PoolableObject* SpawnProcess() override;
    // The items falling and not yet resolved.
    std::vector<FoodDrop*> Falling() const;

    void Awake() override;
    void OnDestroy() override;

protected:
    engine::Routine Spawning() override;
};

}  // namespace pofo
