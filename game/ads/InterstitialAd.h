#pragma once
// The game's view of one full-screen ad format. AdsManagement sets the callbacks before each
// load; the SDK-backed classes (SdkAds.h) fill `ready` and `failed` from the SDK's events.
#include <functional>
#include <string>

namespace pofo {

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;

    std::function<void()> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdFailedToShow;

    std::string adID;     // ad-unit id of the current load
    bool ready = false;   // loaded and showable; showing does not clear it, the next load does
    bool failed = false;  // the last load or show failed

    virtual void LoadAd(const std::string& adUnitId) = 0;
    virtual void Show() = 0;
    bool IsLoaded() const { return ready; }
    bool Failed() const { return failed; }
};

class RewardedAd : public InterstitialAd {
public:
    std::function<void()> OnUserEarnedReward;
};

}  // namespace pofo
