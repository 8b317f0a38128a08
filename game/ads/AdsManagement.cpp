/*
 * Carries a reward request from the call to its callbacks. Start waits for a connection and the
 * remote configuration, then starts the SDK, whose callback loads one ad of each format.
 * ShowRewardedVideo settles a request with a skip token, or picks a format, stops the clock and
 * leaves a routine waiting for the load. That routine stores the request's callbacks in members,
 * and the ad's events run them from there at the end of a frame. A closed ad also makes way for
 * the next load.
 */
#include "game/ads/AdsManagement.h"

#include <algorithm>
#include <cctype>

#include "engine/ads/MobileAds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/SdkAds.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/online/InternetChecker.h"
#include "game/online/OnlineSettings.h"
#include "game/online/OrveniAnalytics.h"
#include "game/online/RequestAdInfo.h"
#include "game/ui/localization/DeviceLocale.h"

using engine::Log;
namespace ads = engine::ads;

namespace pofo {
namespace {

// Greece and the United Kingdom as "EL" and "UK", as the list has them.
constexpr const char* kEuropean[] = {"BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU",
                                     "SI", "DK", "HR", "MT", "SK", "DE", "IT", "NL", "FI", "EE", "CY",
                                     "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};

// False both without a RequestAdInfo instance and when it has no such value, so callers fall back
// on their defaults.
bool Lookup(std::string_view key, std::string& out) {
    RequestAdInfo* info = RequestAdInfo::instance();
    return info && info->RequestValue(key, out);
}

}  // namespace

AdsManagement::AdsManagement() = default;
AdsManagement::~AdsManagement() = default;

void AdsManagement::ShowRewardedAd(Callback rewardCallback, Callback endCallback) {
    if (AdsManagement* ads = instance(); ads && !ads->isDuplicate())
        ads->ShowRewardedVideo(std::move(rewardCallback), std::move(endCallback));
}

// Only the exact value "1" turns test ads on; a missing key leaves the real ad units in use.
bool AdsManagement::testMode() const {
    std::string v;
    return Lookup("TestAds-Android", v) && v == "1";
}

// Upper-cases a copy first, so "de" matches "DE". The cast keeps toupper defined for bytes that
// are negative as a plain char.
bool AdsManagement::IsEuropeanRegion(const std::string& region) {
    std::string up = region;
    for (char& c : up) c = char(std::toupper(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(kEuropean), std::end(kEuropean), [&](const char* code) { return up == code; });
}

bool AdsManagement::IsFromEU() { return IsEuropeanRegion(DeviceLocale::RegionCode()); }

void AdsManagement::Awake() {
    if (!ClaimInstance()) return;
    const OnlineSettings& s = OnlineSettings::Current();
    // Ids set in the scene win; the online settings fill only the empty ones.
    if (appId.empty()) appId = s.adsAppId;
    if (interstitialId.empty()) interstitialId = s.interstitialId;
    if (rewardedId.empty()) rewardedId = s.rewardedId;
}

void AdsManagement::Start() {
    if (isDuplicate()) return;
    engine::StartRoutine(this, StartAds());
}

engine::Routine AdsManagement::StartAds() {
    Log::Info("Waiting for internet connection");
    co_await engine::Wait::Until([] { return InternetChecker::IsConnected; });
    // The rating and the test switch are read from this configuration, so the SDK is not started
    // before it is ready.
    co_await engine::Wait::Until([] { return RequestAdInfo::Ready(); });

    std::string rating = "T";
    if (std::string configured; Lookup("KelvoraAdsRating", configured)) {
        Log::Info("Ads content rating configured: " + configured);
        rating = configured;
    }
    ads::RequestConfiguration configuration;
    configuration.tagForChildDirectedTreatment = false;
    // Only "MA" raises the limit; any other configured text gives T, as does a missing key.
    configuration.maxAdContentRating = rating == "MA" ? ads::MaxAdContentRating::MA : ads::MaxAdContentRating::T;
    ads::MobileAds::SetRequestConfiguration(configuration);

    // The wrappers must exist before Initialize: its callback requests both ads, and a request
    // without a wrapper returns at once.
    interstitialAd = std::make_unique<SdkInterstitialAd>();
    rewardedAd = std::make_unique<SdkRewardedAd>();
    engine::Ref<AdsManagement> self(this);
    ads::MobileAds::Initialize(appId, [self] {
        if (self) self->OnSdkInitialized();
    });
}

// Loads an ad of each format ahead of time, so that a later show request may find one ready and
// have nothing to wait for.
void AdsManagement::OnSdkInitialized() {
    if (IsFromEU()) {
        ads::ConsentInformation::RequestConsentIfRequired([](const std::string& error) {
            if (!error.empty()) Log::Warning("Consent request failed: " + error);
        });
    }
    Log::Info("Ads initialization complete");
    RequestInterstitial();
    RequestRewarded();
    adsInitialized = true;
}

void AdsManagement::AtEndOfFrame(Callback action) { Extensions::ExecuteInEndOfFrame(this, std::move(action)); }

void AdsManagement::RequestInterstitial() {
    if (!interstitialAd) return;
    std::string id = interstitialId;
    if (testMode()) {
        Log::Info("Requesting test interstitial ad");
        id = kTestInterstitialId;
    }
    engine::Ref<AdsManagement> self(this);
    interstitialAd->OnAdFailedToLoad = [] {};
    interstitialAd->OnAdFailedToShow = [] {};
    // The hook reads interstitialClosedCallback when the ad closes, not when it loads, because the
    // show request that sets it comes after this load has been asked for. The work waits for the
    // end of the frame, since RequestInterstitial replaces this very hook and the SDK object whose
    // event is running.
    interstitialAd->OnAdClosed = [self] {
        if (!self) return;
        self->AtEndOfFrame([self] {
            if (!self) return;
            if (self->interstitialClosedCallback) self->interstitialClosedCallback();
            self->RequestInterstitial();
            OrveniAnalytics::Instance()->PlayerWatchedAd("Interstitial");
        });
    };
    interstitialAd->LoadAd(id);
}

void AdsManagement::RequestRewarded() {
    if (!rewardedAd) return;
    std::string id = rewardedId;
    if (testMode()) {
        Log::Info("Requesting test rewarded ad");
        id = kTestRewardedId;
    }
    engine::Ref<AdsManagement> self(this);
    rewardedAd->OnAdFailedToLoad = [] {};
    rewardedAd->OnAdFailedToShow = [] {};
    rewardedAd->OnAdClosed = [self] {
        if (!self) return;
        self->AtEndOfFrame([self] {
            if (!self) return;
            // LoadAd clears `ready`, which showing leaves set, so an end callback that asks for
            // another video waits for the new ad and does not take the shown one for loaded.
            self->RequestRewarded();
            if (self->rewardVideoEndCallback) self->rewardVideoEndCallback();
            OrveniAnalytics::Instance()->PlayerWatchedAd("Rewarded");
        });
    };
    rewardedAd->OnUserEarnedReward = [self] {
        if (!self) return;
        self->AtEndOfFrame([self] {
            if (self && self->rewardVideoWatchedCallback) self->rewardVideoWatchedCallback();
        });
    };
    rewardedAd->LoadAd(id);
}

std::optional<bool> AdsManagement::CompareYield() {
    std::string country, inter, reward;
    bool hasCountry = Lookup("country", country);
    auto figure = [&](const std::string& format, std::string& out) {
        return (hasCountry && Lookup(format + "_" + country + "_ecpm", out)) || Lookup(format + "_ecpm", out);
    };
    if (!figure("interstitial", inter) || !figure("rewarded", reward)) return false;
    auto interValue = Extensions::ParseFloat(inter);
    auto rewardValue = Extensions::ParseFloat(reward);
    if (!interValue || !rewardValue) {
        Log::Error("eCPM figures are not numbers: interstitial '" + inter + "', rewarded '" + reward + "'");
        return std::nullopt;
    }
    bool better = *interValue > *rewardValue;
    Log::Info("Interstitial ECPM: " + inter + ", Rewarded ECPM: " + reward +
              ", Interstitial is better: " + (better ? "True" : "False"));
    return better;
}

bool AdsManagement::IsInterBetterThanRewarded() { return CompareYield().value_or(false); }

void AdsManagement::ShowLoading() {
    if (loadingCanvas) loadingCanvas->Show();
}

void AdsManagement::HideLoading() {
    if (loadingCanvas) loadingCanvas->Hide();
}

void AdsManagement::CancelAdWaits() {
    for (engine::RoutineId id : adWaits_) engine::StopRoutine(id);
    adWaits_.clear();
}

void AdsManagement::TrackWait(engine::RoutineId id) {
    // Finished waits are dropped here, so the list does not grow with each request; a wait that
    // ended while being started is not added at all.
    std::erase_if(adWaits_, [](engine::RoutineId r) { return !engine::IsRoutineRunning(r); });
    if (id && engine::IsRoutineRunning(id)) adWaits_.push_back(id);
}

// The checks run before the panel appears: a skip token runs both callbacks at once, and being
// offline or having unreadable figures returns with no callback and the clock untouched.
void AdsManagement::ShowRewardedVideo(Callback reward, Callback end) {
    if (EconomySystem::UseSkipper()) {
        if (reward) reward();
        if (end) end();
        return;
    }
    if (!InternetChecker::IsConnected) return;
    std::optional<bool> interBetter = CompareYield();
    if (!interBetter) return;
    // When the interstitial pays better, a draw of 0.35 picks it and a draw of 0.95 still goes on
    // to the rewarded video.
    if (*interBetter && engine::Random::value() < kInterstitialShare) {
        ShowInterstitial([reward, end] {
            if (reward) reward();
            if (end) end();
        });
        return;
    }
    ShowLoading();
    engine::Time::SetTimeScale(0.f);
    // An earlier request's wait must end here, or both routines would wake on the same loaded ad
    // and each call Show.
    CancelAdWaits();
    if (!rewardedAd) return;  // the SDK was never started: only the cancel button leads out
    // The failed flag is cleared only by a new LoadAd, so this asks for one and starts no wait on
    // the failed ad.
    if (rewardedAd->Failed()) {
        Log::Warning("Rewarded video failed to load; requesting another");
        RequestRewarded();
        return;
    }
    TrackWait(engine::StartRoutine(this, WaitAndShowRewarded(std::move(reward), std::move(end))));
}

// The callbacks are stored only after the wait, so a cancelled request leaves the members as they
// were. They must be in place before Show, whose events read them.
engine::Routine AdsManagement::WaitAndShowRewarded(Callback reward, Callback end) {
    co_await engine::Wait::Until([this] { return rewardedAd && rewardedAd->IsLoaded(); });
    rewardVideoWatchedCallback = std::move(reward);
    engine::Ref<AdsManagement> self(this);
    rewardVideoEndCallback = [self, end = std::move(end)] {
        if (end) end();
        // The caller's end runs first, while the clock still stands. Hiding the panel needs the
        // service, but the clock restarts even if the service is gone.
        if (self) self->HideLoading();
        engine::Time::SetTimeScale(1.f);
    };
    rewardedAd->Show();
}

void AdsManagement::ShowInterstitial(Callback closeAction) {
    ShowLoading();
    engine::Time::SetTimeScale(0.f);
    CancelAdWaits();
    if (!interstitialAd) return;
    if (interstitialAd->Failed()) {
        Log::Warning("Interstitial failed to load; requesting another");
        RequestInterstitial();
        return;
    }
    TrackWait(engine::StartRoutine(this, WaitAndShowInterstitial(std::move(closeAction))));
}

// Works as WaitAndShowRewarded does, with one callback: closing the interstitial counts as both
// reward and end, which ShowRewardedVideo has joined into closeAction.
engine::Routine AdsManagement::WaitAndShowInterstitial(Callback closeAction) {
    co_await engine::Wait::Until([this] { return interstitialAd && interstitialAd->IsLoaded(); });
    engine::Ref<AdsManagement> self(this);
    interstitialClosedCallback = [self, closeAction = std::move(closeAction)] {
        if (closeAction) closeAction();
        if (self) self->HideLoading();
        engine::Time::SetTimeScale(1.f);
    };
    interstitialAd->Show();
}

}  // namespace pofo
