#pragma once
// Food falling on Pofo in Pofo Food: a good item caught scores and ramps, one that lands
// elsewhere costs a heart; a bad one caught empties the hearts (unless a shield takes it) and
// one that lands elsewhere just goes. Each item is resolved once: its trigger goes off at the
// first touch, it shrinks away and goes back to its pool two seconds later.
#include <vector>

#include "engine/routine/Routine.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Drawing;
}  // namespace engine

namespace pofo {

class FoodDrop : public PoolableObject {
public:
    float gravity = 9.f;
    std::vector<const engine::Drawing*> allFoodSprites;
    engine::SpriteRenderer* picture = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    engine::Collider2D* trigger = nullptr;
    bool resolved() const { return resolved_; }
    float fallSpeed() const { return speed_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    virtual void Caught();
    virtual void Missed();

private:
    void Resolve();
    engine::Routine Vanish();
    engine::RoutineId vanish_;
    bool resolved_ = false;
    float speed_ = 0, spin_ = 0, turned_ = 0;
};

class BadDrop : public FoodDrop {
protected:
    void Caught() override;
    void Missed() override {}
};

}  // namespace pofo
