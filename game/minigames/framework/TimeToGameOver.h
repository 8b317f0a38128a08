#pragma once
// The text clock of timed games: "TIEMPO:\nMM:SS" counting down once a second; at zero the
// game is over. The last ten seconds flash and click.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class TweenAnimation;

class TimeToGameOver : public engine::Component {
public:
    static constexpr float kDefaultSeconds = 90.f;
    float secs = 0;  // preset by the scene, else 90
    engine::ui::Text* timerText = nullptr;
    TweenAnimation* timerAnim = nullptr;
    bool isTimeSlower = false;

    static std::string Format(float secs);  // "TIEMPO:\n" + MM:SS
    // Takes effect the next time the clock starts.
    void SlowTime() { isTimeSlower = true; }
    void StopTimer();
    virtual void TimesUp();

    void OnEnable() override;

private:
    engine::Routine Loop();
    void Show();
    engine::RoutineId loop_;
};

}  // namespace pofo
