#pragma once
// Lane runners: Pofo runs on by itself and swipes move it one lane at a time, up and down
// (LaneController) or across the depth (LaneControllerHorizontal). A hit ends the game unless
// it only brushed or landed on something, or a shield takes it.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace pofo {

class SoundSource;

class LaneController : public engine::Component {
public:
    engine::GameObject* pofoAppereance = nullptr;
    float horizontalSpeed = 5.f;
    engine::GameObject* explosionEffect = nullptr;
    engine::GameObject* shieldEffect = nullptr;
    std::vector<engine::Transform*> lanes;  // bottom to top (or near to far)
    int currentLane = 0;
    float lerpSpeed = 10.f;
    bool hasShield = false;
    bool hasSlowMo = false;
    bool canMove = false;
    bool FinishedTransition = true;
    engine::Rigidbody2D* rb = nullptr;

    virtual void StartMoving();
    virtual void StopMoving();
    void Die();
    void SlowMo() { hasSlowMo = true; }
    void Shield();
    void DeactivateShield();
    // One lane towards `up` (or the far side), if there is one.
    void MoveCharacter(bool up);
    bool dead() const { return dead_; }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    virtual bool Horizontal() const { return false; }
    virtual int SwipeStep();
    float LaneCoordinate(int lane) const;
    float Coordinate() const;
    void SetCoordinate(float value);
    bool moving_ = false;
    int target_ = 0;
    bool dead_ = false;
};

class LaneControllerHorizontal : public LaneController {
public:
    SoundSource* concurrentSound = nullptr;
    void Awake() override;
    void StartMoving() override;
    void StopMoving() override;

protected:
    bool Horizontal() const override { return true; }
    int SwipeStep() override;
};

}  // namespace pofo
