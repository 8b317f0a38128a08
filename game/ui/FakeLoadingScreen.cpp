#include "game/ui/FakeLoadingScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/VolumeController.h"

namespace pofo {

void FakeLoadingScreen::ResetForLaunch() {
    isFirstOpen = true;
    passed_ = false;
    condition = nullptr;
    progressOnCondition = nullptr;
}

void FakeLoadingScreen::Awake() { instance_ = this; }

void FakeLoadingScreen::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

void FakeLoadingScreen::Start() {
    SetBar(0);
    if (!isFirstOpen) {
        CloseScreen();
        return;
    }
    isFirstOpen = false;
    engine::StartRoutine(this, Opening());
}

void FakeLoadingScreen::SetBar(float v) {
    if (slider) slider->SetValue(v);
}

float FakeLoadingScreen::bar() const { return slider ? slider->value() : 0.f; }

void FakeLoadingScreen::SetProgress(const std::string& text) {
    if (progressText) progressText->SetText(text);
}

void FakeLoadingScreen::ShowConditionProgress() {
    if (progressOnCondition) SetProgress(progressOnCondition());
}

engine::Routine FakeLoadingScreen::Opening() {
    using engine::Wait::Seconds;
    if (loadingScreen) loadingScreen->SetActive(true);
    VolumeController::MuteAll(true);
    SetBar(0);

    for (int i = 0; i < 20; ++i) {
        SetBar(bar() + 0.01f);
        co_await Seconds(0.05f);
    }

    if (condition && !condition()) {
        // The bar creeps for at most two seconds; then only the text moves.
        for (int tick = 1; tick <= 10; ++tick) {
            SetBar(bar() + 0.01f);
            co_await Seconds(0.2f);
            if (tick == 5 || tick == 10) ShowConditionProgress();
            if (tick == 5 && condition()) break;
        }
        while (true) {
            ShowConditionProgress();
            if (condition()) break;
            co_await Seconds(0.1f);
        }
    }

    SetProgress(kLoadingText);
    co_await engine::Wait::NextFrame();
    const float v = bar();
    float t = 0;
    while (true) {
        t += engine::Time::deltaTime() / kFillSeconds;
        SetBar(v + std::min(t, 1.f) * (1.f - v));
        if (t >= 1.f) break;
        co_await engine::Wait::NextFrame();
    }
    CloseScreen();
}

void FakeLoadingScreen::CloseScreen() {
    passed_ = true;
    VolumeController::MuteAll(false);
    if (song) song->SetActive(true);
    if (loadingScreen) loadingScreen->SetActive(false);
    onClose.Invoke();
}

}  // namespace pofo
