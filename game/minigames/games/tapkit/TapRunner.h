#pragma once
// The player of the tap runners (ball, space ship, flappy bird): it shows Pofo, explodes when
// it dies, wears a one-hit shield, and loses on a hit by the shared obstacle rule or when it
// leaves the play area (it never falls forever).
#include "game/minigames/framework/blocks/ArcadePlayer.h"

namespace engine {
struct Collision2D;
}  // namespace engine

namespace pofo {

class TapRunner : public ArcadePlayer {
public:
    // The play area in world height; leaving it is a loss.
    float minY = -6.f, maxY = 6.f;

    void Die();
    // Die and open the game-over panel, once.
    void Lose();
    void ActivateShield() { Shield(); }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    // True when the runner is out of the play area (and the game was lost for it).
    bool CheckBounds();
};

}  // namespace pofo
