#pragma once
// The two ad formats over the engine's advertising layer. Each LoadAd makes a new SDK ad
// object; events of any of them act on this wrapper, the one AdsManagement holds.
#include <memory>

#include "game/ads/InterstitialAd.h"

namespace engine::ads {
class FullScreenAd;
}

namespace pofo {

class SdkInterstitialAd : public InterstitialAd {
public:
    ~SdkInterstitialAd() override;
    void LoadAd(const std::string& adUnitId) override;
    void Show() override;

private:
    std::shared_ptr<engine::ads::FullScreenAd> ad_;
};

class SdkRewardedAd : public RewardedAd {
public:
    ~SdkRewardedAd() override;
    void LoadAd(const std::string& adUnitId) override;
    void Show() override;

private:
    std::shared_ptr<engine::ads::FullScreenAd> ad_;
};

}  // namespace pofo
