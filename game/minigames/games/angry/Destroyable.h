#pragma once
// A block or a target of Angry Pofo: Pofo breaks it at a touch; anything else wears it down
// by the speed of the hit. It shows its cracked picture when hurt and goes with a puff.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct Drawing;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

class Destroyable : public engine::Component {
public:
    float health = 150.f;
    float changeSpriteHealth = 120.f;  // starting health - 30, set at start
    engine::Event<> onDestroyed;
    engine::Event<> onSpriteHurt;
    engine::Rigidbody2D* rb = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    const engine::Drawing* hurtSprite = nullptr;

    // Damage of a hit at these two speeds.
    static float HitDamage(float otherSpeed, float ownSpeed) { return 10.f * (otherSpeed + ownSpeed); }
    void Damage(float amount);
    // Once only: a second call (two hits in one step) does nothing.
    void DestroyObject();
    bool destroyed() const { return destroyed_; }

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    bool destroyed_ = false;
    bool hurt_ = false;
};

}  // namespace pofo
