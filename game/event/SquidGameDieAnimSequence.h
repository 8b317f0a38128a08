#pragma once
// The death sequence: a bass hit and a white flash, then a run of camera shots, each moving
// and turning the camera from one pose to another, and at the end the game-over screen.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

struct SequenceScene {
    engine::Vec3 initialPosition, initialRotation;  // rotation in degrees
    float camFov = 60.f;
    engine::Vec3 finalPosition, finalRotation;
    float duration = 1.f;
    float delayToNextScene = 0.f;
    std::function<void()> onSceneStart, onSceneEnd;
};

class SquidGameDieAnimSequence : public engine::Component {
public:
    static constexpr float kFlashSeconds = 1.5f;

    engine::Camera* cam = nullptr;
    engine::ui::CanvasGroup* flash = nullptr;
    std::vector<SequenceScene> scenes;
    std::function<void()> onFinished;  // brings up the game-over screen

    bool playing() const { return playing_; }
    void Play();
    void FlashShock();

private:
    engine::Routine Run();
    engine::Routine Flash();
    engine::Routine PlayScene(const SequenceScene& scene);
    bool playing_ = false;
};

}  // namespace pofo
