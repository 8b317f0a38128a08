#pragma once
// Pofo as the bouncing ball of Helix Pofo, in front of the tower: it falls, bounces on safe
// pieces, dies on deadly ones and scores once for each ring it falls through (every tenth
// point speeds the game up).
#include "game/minigames/framework/blocks/ArcadePlayer.h"

namespace pofo {

class HelixPlatform;
class TimeToGameOverBar;

class HelixBall : public ArcadePlayer {
public:
    static inline HelixBall* instance = nullptr;
    static constexpr float kRadius = 0.3f;

    float jumpForce = 5.f;
    float gravity = -20.f;
    float maxFallSpeed = 9.f;  // through a run of holes it falls no faster than this
    bool hasSlowMo = false;
    HelixPlatform* currentPlatform = nullptr;  // the last ring it touched
    float velocity = 0.f;
    TimeToGameOverBar* timeBar = nullptr;  // a ring passed adds a second to it
    float lowestRingY = -1e9f;  // the spawner keeps it; falling this far below it is a loss

    void SlowMo() { hasSlowMo = true; }
    void Die();
    // After a paid revive: 2 above where it was, on its last ring made plain.
    void Revive();

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Land(HelixPlatform& ring);
};

}  // namespace pofo
