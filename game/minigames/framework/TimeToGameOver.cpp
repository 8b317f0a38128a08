/*
 * Runs a countdown as a routine that starts when the component is enabled and ends the game
 * through TimesUp. OnEnable settles the starting time, then Loop alternates between showing secs
 * and taking one off after each second. StopTimer cancels the routine but leaves secs and the text
 * as they are.
 */
#include "game/minigames/framework/TimeToGameOver.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {

// Negative time shows as zero and fractions are cut off: 90 gives 01:30, 89.5 gives 01:29.
std::string TimeToGameOver::Format(float secs) {
    const double s = secs < 0 ? 0.0 : double(secs);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", int(std::floor(s / 60.0)), int(std::floor(std::fmod(s, 60.0))));
    return std::string("TIEMPO:\n") + buffer;
}

void TimeToGameOver::OnEnable() {
    if (secs <= 0) secs = kDefaultSeconds;
    // The default is filled in first, so slow time stretches it too: 0 becomes 90, then 135, shown
    // as 02:15.
    if (isTimeSlower) secs *= 1.5f;
    engine::StopRoutine(loop_);
    loop_ = engine::StartRoutine(this, Loop());
}

void TimeToGameOver::StopTimer() {
    engine::StopRoutine(loop_);
    loop_ = {};
}

engine::Routine TimeToGameOver::Loop() {
    Show();
    co_await engine::Wait::Seconds(1.f);
    // The first pass shows the starting value again before anything is taken off, so 90 lasts 91
    // seconds in all.
    for (;;) {
        Show();
        if (secs <= 0) {
            TimesUp();
            co_return;
        }
        co_await engine::Wait::Seconds(1.f);
        secs -= 1.f;
    }
}

void TimeToGameOver::Show() {
    if (secs <= 10) {
        if (timerAnim) timerAnim->Play("LoseMoneyAnim");
        if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("Click");
    }
    if (timerText) timerText->SetText(Format(secs));
}

void TimeToGameOver::TimesUp() { MinigameMenu::GameOver(); }

}  // namespace pofo
