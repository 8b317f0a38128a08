/*
 * Counts secs down in a routine while Update, independently, eases the slider towards it and
 * recolours the fill. The routine reads secs afresh on each pass, so time added by AddTime during
 * a wait is kept. Enabling refills the clock and makes this object the shared instance that
 * pickups reach.
 */
#include "game/minigames/framework/TimeToGameOverBar.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/minigames/framework/MinigameMenu.h"

namespace pofo {

engine::Color TimeToGameOverBar::FillColor(float value) {
    // From 90 to 45 green fades to yellow, from 45 to 0 yellow fades to red. At 67.5, b is 0.75
    // and c is 0.5, giving half red.
    const float b = value / kFull;
    if (b <= 0.5f) {
        const float d = std::clamp(2.f * b, 0.f, 1.f);
        return {1.f, 235.f * d / 255.f, 4.f * d / 255.f, 1.f};
    }
    const float c = std::clamp((b - 0.5f) * 2.f, 0.f, 1.f);
    return {1.f - c, (235.f + 20.f * c) / 255.f, 4.f * (1.f - c) / 255.f, 1.f};
}

void TimeToGameOverBar::OnEnable() {
    instance = this;
    secs = kFull;
    engine::StopRoutine(loop_);
    loop_ = engine::StartRoutine(this, Loop());
}

void TimeToGameOverBar::OnDestroy() {
    // A newer clock may have taken over instance, and its pointer must survive this one's end.
    if (instance == this) instance = nullptr;
}

void TimeToGameOverBar::StopTimer() {
    engine::StopRoutine(loop_);
    loop_ = {};
}

engine::Routine TimeToGameOverBar::Loop() {
    // Read once per run, so SlowTime called while the clock runs counts from the next OnEnable.
    const float step = isTimeSlower ? 1.5f : 1.f;
    co_await engine::Wait::Seconds(step);
    for (;;) {
        if (secs <= 0) {
            TimesUp();
            co_return;
        }
        co_await engine::Wait::Seconds(step);
        secs -= 1.f;
    }
}

void TimeToGameOverBar::Update() {
    if (!timerSlider) return;
    const float value = timerSlider->value();
    // Covers a tenth of the gap at 0.01 s per frame; the clamp stops a long frame from
    // overshooting.
    timerSlider->SetValueWithoutNotify(value + (secs - value) * std::clamp(engine::Time::deltaTime() * 10.f, 0.f, 1.f));
    if (sliderFill) sliderFill->color = FillColor(timerSlider->value());
}

void TimeToGameOverBar::TimesUp() { MinigameMenu::GameOver(); }

}  // namespace pofo
