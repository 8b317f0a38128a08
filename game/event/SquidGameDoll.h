#pragma once
// The doll of red light, green light: green (facing away, cannot see) and red (turned to the
// field, seeing after a short delay), each for a random while, with its banner and sound.
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/Drawing.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

struct RedLightContent;

class SquidGameDoll : public engine::Component {
public:
    static constexpr float kTurnSeconds = 0.2f;

    engine::ui::CanvasGroup* greenLightUI = nullptr;
    engine::ui::CanvasGroup* redLightUI = nullptr;
    engine::SpriteRenderer* body = nullptr;   // shows the back or the face as it turns
    const engine::Drawing* backDrawing = nullptr;
    const engine::Drawing* faceDrawing = nullptr;
    float greenMin = 4.f, greenMax = 7.25f, redMin = 3.f, redMax = 6.f, seeDelay = 0.25f;
    bool canSeePlayer = false;

    void Configure(const RedLightContent& content);
    bool red() const { return red_; }
    float angle() const { return angle_; }  // 0 facing away .. 180 facing the field

    void StartGame();
    void StopDoll();
    void GreenLight();
    void RedLight();

    void Update() override;

private:
    engine::Routine Cycle();
    engine::Routine Turn(float to);
    engine::Routine SeeAfterDelay();
    engine::Routine AnimateUI(engine::ui::CanvasGroup* banner);
    engine::RoutineId cycle_, turn_, see_;
    bool red_ = false;
    float angle_ = 0;
};

}  // namespace pofo
