#pragma once
// The player of the tap runners (ball, space ship, flappy bird): it shows Pofo, explodes when
// it dies, wears a one-hit shield, and loses on a hit by the shared obstacle rule or when it
// leaves the play area (it never falls forever).
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

namespace pofo {

class TapRunner : public engine::Component {
public:
    engine::GameObject* pofoAppereance = nullptr;
    engine::GameObject* explosionEffect = nullptr;
    engine::GameObject* shieldEffect = nullptr;
    engine::Rigidbody2D* rb = nullptr;
    bool hasShield = false;
    bool canMove = false;
    // The play area in world height; leaving it is a loss.
    float minY = -6.f, maxY = 6.f;

    virtual void StartMoving();
    virtual void StopMoving();
    void Die();
    // Die and open the game-over panel, once.
    void Lose();
    void Shield();
    void ActivateShield() { Shield(); }
    void DeactivateShield();
    // Drops a shield that is up (true), for a hit that would end the game.
    bool UseShield();
    bool dead() const { return dead_; }

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // True when the runner is out of the play area (and the game was lost for it).
    bool CheckBounds();
    bool dead_ = false;
};

}  // namespace pofo
