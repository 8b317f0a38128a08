#pragma once
// The desktop ad: a full-screen card that counts down a few real seconds (the game clock is
// usually stopped behind it), then shows its close button. Closing after the countdown
// completes the ad; closing before it ends the ad with no reward. This is the card's logic;
// its drawing attaches to the same object once the interface toolkit is in.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/ads/FullScreenAd.h"

namespace engine::ads {

class AdCard : public Component {
public:
    // The card on screen, or nullptr. At most one at a time.
    static AdCard* showing();
    // Creates the card object (kept across scene loads) for `ad`.
    static AdCard& Open(std::shared_ptr<FullScreenAd> ad, double seconds);
    // Runs on every new card; the interface adds the card's drawing here.
    static inline std::function<void(AdCard&)> onOpen;

    AdFormat format() const { return format_; }
    double seconds() const { return seconds_; }
    double elapsed() const { return elapsed_; }
    bool completed() const { return completed_; }
    bool closeButtonVisible() const { return completed_; }
    // Whole seconds left, counted up: 5, 4, ... 1, then 0 once complete.
    int SecondsLeft() const;
    std::string CountdownText() const;

    // Watch to the end: completes now if needed, then closes.
    void Finish();
    // The close button (or the platform's back key): before the end it gives no reward.
    void Close();

    void Update() override;
    void OnDestroy() override;

private:
    void Complete();

    std::weak_ptr<FullScreenAd> ad_;
    AdFormat format_ = AdFormat::Interstitial;
    double seconds_ = 5;
    double elapsed_ = 0;
    bool completed_ = false;
    bool closed_ = false;
};

}  // namespace engine::ads
