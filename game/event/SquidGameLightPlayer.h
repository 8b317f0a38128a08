#pragma once
// Pofo on the red-light field: while the screen is held it walks away from the camera
// (+z); moving while the doll sees is a loss; reaching the finish line wins, even under red.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace pofo {

class SquidGameDoll;
class SquidGameMinigameManager;

class SquidGameLightPlayer : public engine::Component {
public:
    static constexpr float kFinishMargin = 0.3f;

    engine::Transform* meta = nullptr;             // the finish line
    engine::Transform* pofoAppereance = nullptr;   // the visual that bobs
    SquidGameMinigameManager* minigameManager = nullptr;
    SquidGameDoll* doll = nullptr;
    float walkSpeed = 1.f;
    float walkAnimSpeed = 10.f;
    bool canMove = false;
    bool walking = false;  // held this frame

    void StartMove();
    void StopMove();
    // One frame of `dt` seconds with the screen held or not (Update feeds the real input).
    void Step(float dt, bool held);

    void Update() override;

private:
    double startTime_ = 0;
};

}  // namespace pofo
