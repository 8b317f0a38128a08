/*
 * Switches one bubble between hidden, spinner and sentence. The state lives in the active flags of
 * the objects themselves, and a generation counter tells old hide timers that they have been
 * overtaken.
 */
#include "game/ai/AiDialogBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace pofo {

bool AiDialogBox::isTalking() const { return bubble && bubble->activeSelf(); }
bool AiDialogBox::isLoading() const { return isTalking() && loadingBar && loadingBar->activeSelf(); }

const std::string& AiDialogBox::shownText() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    return text && isTalking() && !isLoading() ? text->text() : none;
}

void AiDialogBox::Loading() {
    ++generation_;
    if (bubble) bubble->SetActive(true);
    if (loadingBar) loadingBar->SetActive(true);
    if (text) text->gameObject().SetActive(false);
}

void AiDialogBox::Talk(const std::string& sentence, float duration) {
    // With a 3-second line as generation 1 and another started after 2 seconds as generation 2,
    // the first timer wakes, finds 1 against 2 and leaves the bubble open.
    const int generation = ++generation_;
    if (bubble) bubble->SetActive(true);
    if (loadingBar) loadingBar->SetActive(false);
    if (text) {
        text->gameObject().SetActive(true);
        text->SetText(sentence);
    }
    engine::StartRoutine(this, HideAfter(duration, generation));
}

void AiDialogBox::Hide() {
    // Cancels the pending timer as well, so it cannot close a bubble opened later.
    ++generation_;
    if (bubble) bubble->SetActive(false);
}

engine::Routine AiDialogBox::HideAfter(float seconds, int generation) {
    co_await engine::Wait::Seconds(seconds);
    // A later Talk or Loading owns the bubble now.
    if (generation == generation_ && bubble) bubble->SetActive(false);
}

void AiDialogBox::Update() {
    if (!isLoading()) return;
    engine::Transform& t = loadingBar->transform();
    engine::Vec3 e = t.localEulerAngles();
    // At -200 degrees per second, a full turn takes 1.8 seconds at any frame rate.
    e.z += kSpinDegreesPerSecond * engine::Time::deltaTime();
    t.SetLocalEulerAngles(e);
}

}  // namespace pofo
