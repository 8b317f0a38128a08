#pragma once
// Every ad-backed reward goes through ShowRewardedAd: a skip token is spent when the player
// has one; otherwise a rewarded video is shown, or an interstitial in nine requests in ten
// when the yield figures say it earns more. While an ad is fetched the game is frozen behind
// the loading panel. This service also starts the advertising SDK once the device is online
// and the remote configuration has loaded, and keeps one ad of each format loaded.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/online/Service.h"

namespace pofo {

class InterstitialAd;
class RewardedAd;
class LoadingAdBanner;

class AdsManagement : public Service<AdsManagement> {
public:
    using Callback = std::function<void()>;

    static constexpr float kInterstitialShare = 0.9f;
    static constexpr const char* kTestInterstitialId = "test-interstitial";
    static constexpr const char* kTestRewardedId = "test-rewarded";

    std::string appId, interstitialId, rewardedId;  // scene data
    LoadingAdBanner* loadingCanvas = nullptr;
    bool adsInitialized = false;
    std::unique_ptr<InterstitialAd> interstitialAd;
    std::unique_ptr<RewardedAd> rewardedAd;
    Callback rewardVideoWatchedCallback, rewardVideoEndCallback, interstitialClosedCallback;

    AdsManagement();
    ~AdsManagement() override;

    // Either callback may be empty. Nothing happens without an instance.
    static void ShowRewardedAd(Callback rewardCallback, Callback endCallback);
    void ShowRewardedVideo(Callback rewardCallback, Callback endCallback);
    bool IsInterBetterThanRewarded();
    // The comparison, or nullopt when a figure is not a number.
    std::optional<bool> CompareYield();

    bool testMode() const;
    // The device's region is one of the European codes that need the consent request.
    static bool IsFromEU();
    static bool IsEuropeanRegion(const std::string& region);

    // Ends the waits of earlier ad requests (a new request, or the panel's cancel button).
    void CancelAdWaits();
    void RequestInterstitial();
    void RequestRewarded();

    void Awake() override;
    void Start() override;

private:
    engine::Routine StartAds();
    void OnSdkInitialized();
    void ShowInterstitial(Callback closeAction);
    engine::Routine WaitAndShowRewarded(Callback reward, Callback end);
    engine::Routine WaitAndShowInterstitial(Callback closeAction);
    void TrackWait(engine::RoutineId id);
    void ShowLoading();
    void HideLoading();
    void AtEndOfFrame(Callback action);

    std::vector<engine::RoutineId> adWaits_;
};

}  // namespace pofo
