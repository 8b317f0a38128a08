#pragma once
// Pooled obstacles: plain ones, ones that score when the player passes through them, and
// ones that look different (and turned) each time they come out.
#include <vector>

#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class GameObject;
}

namespace pofo {

class Obstacle : public PoolableObject {};

class ObstaclePoints : public PoolableObject {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ObstacleRandomAppereance : public PoolableObject {
public:
    std::vector<engine::GameObject*> obstacles;  // alternative looks, one shown
    bool rotate3d = true;                       // a whole random turn on all three axes
    void OnEnable() override;
};

// Spins pickups: angles = axis weights x speed x seconds since the game started.
class PowerUpRotate : public engine::Component {
public:
    float dir_x = 0, dir_y = 1, dir_z = 0;
    float speed = 1.f;
    void Update() override;
};

}  // namespace pofo
