/*
 * Translates the SDK's ad events into the `ready` and `failed` flags and the callbacks that
 * AdsManagement works with. LoadAd resets the flags, makes a new SDK ad, binds its events and only
 * then loads, so that no event goes unheard. Show acts only on an ad that is loaded and that the
 * SDK agrees to show.
 */
#include "game/ads/SdkAds.h"

#include "engine/ads/FullScreenAd.h"
#include "engine/core/Log.h"

using engine::Log;
using engine::ads::AdError;
using engine::ads::AdFormat;
using engine::ads::FullScreenAd;

namespace pofo {
namespace {

// Wires the events shared by both formats to `self`.
void Bind(FullScreenAd& ad, InterstitialAd& self, const char* what) {
    // Leaves `failed` alone, since LoadAd has already cleared it for this load.
    ad.OnAdLoaded = [&self] { self.ready = true; };
    ad.OnAdFailedToLoad = [&self, what](const AdError& e) {
        Log::Warning(std::string(what) + " failed to load: " + e.message);
        self.ready = false;
        self.failed = true;
        if (self.OnAdFailedToLoad) self.OnAdFailedToLoad();
    };
    ad.OnAdFailedToShow = [&self, what](const AdError& e) {
        Log::Warning(std::string(what) + " failed to show: " + e.message);
        self.ready = false;
        // A failed show counts like a failed load, so the next show request sees Failed() and asks
        // for a new ad.
        self.failed = true;
        if (self.OnAdFailedToShow) self.OnAdFailedToShow();
    };
    ad.OnAdDismissed = [&self] {
        if (self.OnAdClosed) self.OnAdClosed();
    };
}

}  // namespace

// The SDK objects hold callbacks into this wrapper; they die with it.
SdkInterstitialAd::~SdkInterstitialAd() = default;
SdkRewardedAd::~SdkRewardedAd() = default;

void SdkInterstitialAd::LoadAd(const std::string& adUnitId) {
    ready = failed = false;
    adID = adUnitId;
    ad_ = FullScreenAd::Create(AdFormat::Interstitial, adUnitId);
    Bind(*ad_, *this, "Interstitial ad");
    ad_->Load();
}

void SdkInterstitialAd::Show() {
    // `ready` stays set after a showing, so CanShowAd has the last word; if it refuses, nothing
    // happens and no callback runs.
    if (ready && ad_ && ad_->CanShowAd()) ad_->Show();
}

void SdkRewardedAd::LoadAd(const std::string& adUnitId) {
    ready = failed = false;
    adID = adUnitId;
    ad_ = FullScreenAd::Create(AdFormat::Rewarded, adUnitId);
    Bind(*ad_, *this, "Rewarded ad");
    ad_->OnAdCompleted = [this](const engine::ads::Reward& reward) {
        // Completion alone does not pay: without `success` the reward callback is skipped, while
        // the dismissal still reports through OnAdClosed.
        if (!reward.success) {
            Log::Info("Ad did NOT reward player!");
            return;
        }
        if (OnUserEarnedReward) OnUserEarnedReward();
    };
    ad_->Load();
}

void SdkRewardedAd::Show() {
    if (ready && ad_ && ad_->CanShowAd()) ad_->Show();
}

}  // namespace pofo
