#pragma once
// The win screen after the last challenge: the camera pulls back, the panel fades in, the
// prize is paid (a negative balance ends at exactly the prize), happiness goes full, and the
// exit button fades home.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class SoundSource;

class SGWinScreen : public engine::Component {
public:
    engine::Camera* cam = nullptr;
    engine::ui::CanvasGroup* winPanel = nullptr;
    SoundSource* winAudio = nullptr;
    engine::GameObject* exitButton = nullptr;
    int prize = 50000;

    bool shown() const { return shown_; }
    void Show();
    static void SetHappy();
    void ExitButton();

private:
    engine::Routine Run();
    bool shown_ = false;
};

}  // namespace pofo
