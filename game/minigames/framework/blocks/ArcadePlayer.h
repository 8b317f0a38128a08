#pragma once
// What the arcade players (the lane runners, the tap runners, the helix ball) share: Pofo's
// picture, the explosion that takes its place at a loss and the one-hit shield.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

namespace pofo {

class ArcadePlayer : public engine::Component {
public:
    engine::GameObject* pofoAppereance = nullptr;
    engine::GameObject* explosionEffect = nullptr;
    engine::GameObject* shieldEffect = nullptr;
    engine::Rigidbody2D* rb = nullptr;  // found on the object when not set
    bool hasShield = false;
    bool canMove = false;

    // Pofo shown again, the explosion put away.
    virtual void StartMoving();
    virtual void StopMoving();
    void Shield();
    // The shield took a hit: gone, its icon cleared, with a shake and a sound.
    void DeactivateShield();
    // Drops a shield that is up (true), for a hit that would end the game.
    bool UseShield();
    bool dead() const { return dead_; }

    void Awake() override;

protected:
    // Dead and stopped: Pofo hidden and the explosion shown where it was. `burst` also fires
    // the explosion's particles.
    void Explode(bool burst);
    bool dead_ = false;
};

}  // namespace pofo
