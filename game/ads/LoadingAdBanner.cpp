/*
 * Counts the real seconds of an ad wait while the panel is active. Activation runs OnEnable, which
 * zeroes the counter and starts the Count routine. Each tick goes through Refresh, so text and
 * button follow from the counter alone.
 */
#include "game/ads/LoadingAdBanner.h"

#include "engine/core/Time.h"
#include "game/ads/AdsManagement.h"
#include "game/ui/localization/TextSetter.h"

namespace pofo {

void LoadingAdBanner::Show() {
    if (gameObject().activeSelf()) {
        // Shown again while up: the count starts over.
        engine::StopAllRoutines(this);
        OnEnable();
        return;
    }
    gameObject().SetActive(true);
}

void LoadingAdBanner::Hide() { gameObject().SetActive(false); }

bool LoadingAdBanner::shown() const { return gameObject().activeInHierarchy(); }

void LoadingAdBanner::OnEnable() {
    counter_ = 0;
    Refresh();
    engine::StartRoutine(this, Count());
}

engine::Routine LoadingAdBanner::Count() {
    for (;;) {
        // Real time, because the game clock stands at 0 during the wait and a scaled second would
        // not pass.
        co_await engine::Wait::Realtime(1.f);
        ++counter_;
        Refresh();
    }
}

void LoadingAdBanner::Refresh() {
    text_ = loadingTextString + std::to_string(counter_);
    if (loadingText) loadingText->SetText(text_);
    if (cancelButton) cancelButton->SetActive(cancelButtonVisible());
}

void LoadingAdBanner::CancelAd() {
    engine::StopAllRoutines(this);
    // The waits go first: one left running could still show its ad over the resumed game.
    if (AdsManagement* ads = AdsManagement::instance()) ads->CancelAdWaits();
    engine::Time::SetTimeScale(1.f);
    Hide();
}

}  // namespace pofo
