#pragma once
// Pofo's saucer in Pofo Space: gravity pulls it down, holding the screen (or Space / Up / W)
// pushes it up as hard; it flies on by itself and tilts towards where it heads. A size pickup
// shrinks it for a while.
#include "engine/routine/Routine.h"
#include "game/minigames/games/tapkit/TapRunner.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

namespace pofo {

class ShipController : public TapRunner {
public:
    static inline ShipController* instance = nullptr;
    static constexpr float kMiniSize = 0.5f;
    static constexpr float kMiniSeconds = 4.f;  // real seconds

    float desiredSize = 1.f;
    float gravity = -20.f;
    float horizontalSpeed = 5.f;
    bool alwaysMini = false;
    bool holding = false;  // the push is on this step
    engine::ParticleSystem* thruster = nullptr;
    float startY = 0.f;

    // The mini-size power-up: small for good.
    void Mini();
    // A size pickup: small for kMiniSeconds, then back to full size (unless always mini).
    void MiniSize();
    // After a paid revive: back in the middle, hovering until the next touch so the player
    // can take hold again.
    void Revive();
    bool waitingForTouch = false;
    engine::GameObject* hint = nullptr;  // shown while it waits

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine MiniTimer();
    engine::RoutineId miniTimer_;
};

}  // namespace pofo
