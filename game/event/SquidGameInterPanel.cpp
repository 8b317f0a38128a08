/*
 * EnablePanel works out the new pot and starts Run, which slides the bank in, awaits CountScore
 * and hands over to the screen fade. Run measures its waits against a clock read at its start, so
 * a step that overruns shortens the next wait instead of shifting the whole sequence.
 * currentCoins_ changes only through SetCurrentCoins, which keeps the number and the fill in step
 * with it. running_ stays true from EnablePanel until the callback at the end of Run.
 */
#include "game/event/SquidGameInterPanel.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/event/EventRules.h"
#include "game/event/SquidGameTransition.h"
#include "game/ui/SoundSource.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {

namespace {
constexpr float kSlideSeconds = 0.75f;
constexpr float kCountStart = 1.2166667f;
constexpr float kLabelAt = 3.6666667f;
constexpr float kSlideFrom = 150.f;
}  // namespace

void SquidGameInterPanel::SetCurrentCoins(int coins) {
    currentCoins_ = coins;
    if (currntAmnt) currntAmnt->SetText(std::to_string(coins));
    // A goal of zero or less gives an empty bank instead of a division by zero. With the default
    // 50000, 12500 coins fill a quarter, and a pot past the goal stays at full.
    if (piggyFill) piggyFill->SetFillAmount(totalCoinsAmnt > 0 ? std::clamp(float(coins) / float(totalCoinsAmnt), 0.f, 1.f) : 0.f);
    if (coins != 0 && textAnim) textAnim->Play("Pop");
}

void SquidGameInterPanel::EnablePanel(int coinsToAdd, const std::string& text, Action done) {
    if (nextMinigame) nextMinigame->SetText(text);
    // The pot is an int: a sum past its range stops at the top.
    const long long sum = (long long)currentCoins_ + coinsToAdd;
    const int target = int(std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    running_ = true;
    if (panel) panel->SetActive(true);
    engine::StartRoutine(this, Run(target, std::move(done)));
}

engine::Routine SquidGameInterPanel::CountScore(int target, float secs) {
    // A target of zero or less is set at once, with no sound and no count.
    if (target <= 0) {
        SetCurrentCoins(target);
        co_return;
    }
    co_await engine::Wait::NextFrame();
    if (countSource) countSource->Play();
    int value = currentCoins_;
    for (float t = 0; t < secs && value != target; t += engine::Time::deltaTime()) {
        value = event::CountStep(value, target, t, secs);
        SetCurrentCoins(value);
        co_await engine::Wait::NextFrame();
    }
    // Lands on the exact sum when the time ran out before the steps reached it.
    SetCurrentCoins(target);
}

engine::Routine SquidGameInterPanel::Run(int target, Action done) {
    const double begun = engine::Time::time();
    auto since = [begun] { return float(engine::Time::time() - begun); };
    if (piggy) piggy->SetActive(true);
    if (nextMinigame) nextMinigame->gameObject().SetActive(false);
    if (drumsSource) drumsSource->Play();
    engine::ui::RectTransform* bank = piggy ? piggy->GetComponent<engine::ui::RectTransform>() : nullptr;
    for (float t = 0; t < kSlideSeconds; t += engine::Time::deltaTime()) {
        // OutBack passes 1 before it settles, so the offset runs from 150 through zero to slightly
        // negative and back.
        if (bank) bank->SetAnchoredPosition({0, kSlideFrom * (1.f - engine::Evaluate(engine::Ease::OutBack, t / kSlideSeconds))});
        co_await engine::Wait::NextFrame();
    }
    if (bank) bank->SetAnchoredPosition({0, 0});
    // After a slide of 0.75 s about 0.47 s is left to wait; the max keeps a late frame from asking
    // for a negative wait.
    co_await engine::Wait::Seconds(std::max(0.f, kCountStart - since()));
    co_await CountScore(target, countSeconds);
    co_await engine::Wait::Seconds(std::max(0.f, kLabelAt - since()));
    if (piggy) piggy->SetActive(false);
    if (nextMinigame) nextMinigame->gameObject().SetActive(true);
    co_await engine::Wait::Seconds(std::max(0.f, drumSeconds - since()));
    SquidGameInterPanel* self = this;
    auto atBlack = [self, done] {
        if (self->panel) self->panel->SetActive(false);
        // Cleared before the callback, which may look at running() or enable the panel again.
        self->running_ = false;
        if (done) done();
    };
    if (SquidGameTransition::instance) SquidGameTransition::instance->FadeToBlack(drumsSource, atBlack, true);
    else atBlack();
}

}  // namespace pofo
