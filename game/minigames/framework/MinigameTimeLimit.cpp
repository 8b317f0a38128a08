/*
 * Loads a game's time limits and builds its text clock, hidden until play starts. Two listeners
 * drive it: one gives it the full time and shows it, the other restarts it with the revive time.
 * The menu and game-over panel in the screens must already exist, as both are used unchecked.
 */
#include "game/minigames/framework/MinigameTimeLimit.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/framework/TimeToGameOver.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UiKit.h"

namespace pofo {

TimeLimitSettings LoadTimeLimit(const std::string& relative) {
    TimeLimitSettings t;
    // The loader writes straight into the struct, so a key that is absent or out of range leaves
    // its default.
    LoadTuning(relative, {{"seconds", &t.seconds, 5.f, 600.f, true}, {"reviveSeconds", &t.reviveSeconds, 5.f, 600.f, true}});
    return t;
}

TimeToGameOver& BuildTimeLimit(engine::GameObject& parent, const MinigameScreens& screens, const TimeLimitSettings& limit,
                               engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    engine::ui::RectTransform& clock = ui::Place(parent, "Clock", anchor, anchor, position, size);
    ui::LabelStyle style;
    style.size = 50.f;
    auto& timer = clock.gameObject().AddComponent<TimeToGameOver>();
    timer.timerText = &ui::Label(clock.gameObject(), TimeToGameOver::Format(limit.seconds), style);
    auto& anim = clock.gameObject().AddComponent<TweenAnimation>();
    anim.clips["LoseMoneyAnim"] = [](engine::GameObject& target) {
        engine::Tweens::PunchScale(target.transform(), {0.2f, 0.2f, 0}, 0.4f);
    };
    timer.timerAnim = &anim;
    clock.gameObject().SetActive(false);

    TimeToGameOver* t = &timer;
    // Copied because the listeners run after this call, when the caller's settings may be gone.
    const float seconds = limit.seconds, revive = limit.reviveSeconds;
    screens.menu->onPlay.AddListener([t, seconds] {
        t->secs = seconds;
        t->gameObject().SetActive(true);
    });
    screens.gameOver->onRevive.AddListener([t, revive] {
        // The old countdown is stopped and the object switched off first, so that switching it on
        // is a real activation, with the new seconds already set.
        t->StopTimer();
        t->gameObject().SetActive(false);
        t->secs = revive;
        t->gameObject().SetActive(true);
    });
    return timer;
}

}  // namespace pofo
