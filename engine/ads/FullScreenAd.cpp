/*
 * Takes an ad from loading to shown or failed. Load sets a finish time and lists the ad as
 * waiting; Advance settles the load once that time has come and calls the handlers directly. Show
 * opens an AdCard, which answers through ReportCompleted and ReportDismissed. Those events and the
 * immediate failures go through Raise, which posts them.
 */
#include "engine/ads/FullScreenAd.h"

#include <vector>

#include "engine/ads/AdCard.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::ads {

// Weak entries, so waiting for a load does not keep a dropped ad alive.
std::vector<std::weak_ptr<FullScreenAd>>& LoadingAds() {
    static std::vector<std::weak_ptr<FullScreenAd>> loading;
    return loading;
}

std::shared_ptr<FullScreenAd> FullScreenAd::Create(AdFormat format, std::string adUnitId) {
    return std::shared_ptr<FullScreenAd>(new FullScreenAd(format, std::move(adUnitId)));
}

void FullScreenAd::Raise(std::function<void(FullScreenAd&)> event) {
    // A queued event holds no ownership either: if the ad is gone by delivery, the event is
    // dropped.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    MobileAds::Post([weak, event = std::move(event)] {
        if (auto self = weak.lock()) event(*self);
    });
}

void FullScreenAd::Load() {
    auto failLoad = [this](std::string why) {
        state_ = State::Failed;
        // `why` is captured by copy because the event can run after this call has returned.
        Raise([why](FullScreenAd& ad) {
            if (ad.OnAdFailedToLoad) ad.OnAdFailedToLoad(AdError{why});
        });
    };
    // A repeated call keeps the first finish time and avoids listing the ad twice.
    if (state_ == State::Loading) return;
    if (!MobileAds::initialized()) return failLoad("the ads SDK is not initialized");
    if (adUnitId_.empty()) return failLoad("no ad-unit id");
    state_ = State::Loading;
    // Lets an ad that is loaded again report completion again.
    completedReported_ = false;
    loadDoneAt_ = Time::realtimeSinceStartup() + MobileAds::desktopSettings().loadSeconds;
    LoadingAds().push_back(weak_from_this());
}

void FullScreenAd::Advance(double now) {
    if (state_ != State::Loading || now < loadDoneAt_) return;
    if (MobileAds::desktopSettings().failLoads) {
        state_ = State::Failed;
        if (OnAdFailedToLoad) OnAdFailedToLoad(AdError{"no fill"});
        return;
    }
    state_ = State::Loaded;
    if (OnAdLoaded) OnAdLoaded();
}

void FullScreenAd::Show() {
    auto failShow = [this](std::string why) {
        Raise([why](FullScreenAd& ad) {
            if (ad.OnAdFailedToShow) ad.OnAdFailedToShow(AdError{why});
        });
    };
    if (state_ != State::Loaded) return failShow("the ad is not loaded");
    // Leaves the state at Loaded, so Show can be tried again once the other card closes; the
    // forced failure below needs a new Load.
    if (AdCard::showing()) return failShow("another ad is showing");
    if (MobileAds::desktopSettings().failShows) {
        state_ = State::Failed;
        return failShow("the ad could not be shown");
    }
    // Set before Open, which runs the onOpen hook: code there already finds the ad shown.
    state_ = State::Shown;
    AdCard::Open(shared_from_this(), MobileAds::desktopSettings().cardSeconds);
}

void FullScreenAd::ReportCompleted(bool watchedThrough) {
    // The first report wins, so one showing can't deliver two results.
    if (format_ != AdFormat::Rewarded || completedReported_) return;
    completedReported_ = true;
    Raise([watchedThrough](FullScreenAd& ad) {
        if (ad.OnAdCompleted) ad.OnAdCompleted(Reward{watchedThrough});
    });
}

void FullScreenAd::ReportDismissed() {
    Raise([](FullScreenAd& ad) {
        if (ad.OnAdDismissed) ad.OnAdDismissed();
    });
}

}  // namespace engine::ads
