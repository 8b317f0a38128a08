#pragma once
// The bar clock: 90 units, one per second (1.5 s with slow time), shown as a slider that
// eases towards the time left and turns from green through yellow to red.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
class Slider;
}  // namespace engine::ui

namespace pofo {

class TimeToGameOverBar : public engine::Component {
public:
    static inline TimeToGameOverBar* instance = nullptr;
    static constexpr float kFull = 90.f;
    float secs = kFull;
    engine::ui::Slider* timerSlider = nullptr;  // 0..90
    engine::ui::Image* sliderFill = nullptr;
    bool isTimeSlower = false;

    static engine::Color FillColor(float value);
    void SlowTime() { isTimeSlower = true; }
    void StopTimer();
    void AddTime(float t) { secs += t; }
    virtual void TimesUp();

    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine Loop();
    engine::RoutineId loop_;
};

}  // namespace pofo
