#pragma once
// The bird of Flappy Pofo: it hangs still until the first tap of the game (the Play tap does
// not count), then each tap sets its upward speed and gravity pulls it down; it flies on by
// itself and turns towards where it is heading.
#include "engine/core/Math.h"
#include "game/minigames/games/tapkit/TapRunner.h"

namespace engine {
class GameObject;
}

namespace pofo {

class FlappyController : public TapRunner {
public:
    static inline FlappyController* instance = nullptr;

    float jumpForce = 5.f;
    float gravity = -20.f;
    float horizontalSpeed = 5.f;
    engine::GameObject* tapToStartText = nullptr;
    bool hasGivenFirstTap = false;
    engine::Vec3 startPosition{0.f, 0.8f, 0.f};

    void StartMoving() override;
    void Mini();
    // After a paid revive: back at the start height, waiting for a first tap again.
    void Revive();
    // Seconds since the last flap (wings beat harder just after one).
    float sinceFlap() const { return sinceFlap_; }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Hold();
    float sinceFlap_ = 10.f;
};

}  // namespace pofo
