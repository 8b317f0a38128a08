#pragma once
// A platform of Pofo Climb: green ones stay, blue ones slide across the view. The player
// jumps up through it and bounces off it from above; the first touch scores once.
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

enum class PlatformType { Green = 0, Blue = 1 };

class Platform : public PoolableObject {
public:
    static constexpr float kWidth = 1.3f;
    bool randomType = true;
    PlatformType platformType = PlatformType::Green;
    float jumpForce = 10.f;
    float blueRange = 2.f;   // half the slide, from the view's middle
    float blueSpeed = 1.2f;  // slide cycles per... radians per second
    bool hasGivenPoint = false;
    bool hasActivated = false;  // its trigger came on once the player was above it
    engine::Collider2D* trigger = nullptr;
    engine::SpriteRenderer* green = nullptr;
    engine::SpriteRenderer* blue = nullptr;

    void SetType(PlatformType type);
    float top() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { Touch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Touch(other); }

private:
    void Touch(engine::Collider2D& other);
    float phase_ = 0;
};

}  // namespace pofo
