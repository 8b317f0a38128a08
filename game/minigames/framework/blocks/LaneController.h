#pragma once
// Lane runners: Pofo runs on by itself and swipes move it one lane at a time, up and down
// (LaneController) or across the depth (LaneControllerHorizontal). A hit ends the game unless
// it only brushed or landed on something, or a shield takes it.
#include <vector>

#include "game/minigames/framework/blocks/ArcadePlayer.h"

namespace engine {
class Transform;
}  // namespace engine

namespace pofo {

class SoundSource;

class LaneController : public ArcadePlayer {
public:
    float horizontalSpeed = 5.f;
    std::vector<engine::Transform*> lanes;  // bottom to top (or near to far)
    int currentLane = 0;
    float lerpSpeed = 10.f;
    bool hasSlowMo = false;
    bool FinishedTransition = true;

    void Die() { Explode(true); }
    void SlowMo() { hasSlowMo = true; }
    // One lane towards `up` (or the far side), if there is one.
    void MoveCharacter(bool up);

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
