#pragma once
// One full-screen ad for one ad-unit id: load it, ask whether it can be shown, show it once.
// Events arrive on the main loop (MobileAds::Tick); the object must be kept alive by its
// owner, and a dropped object raises nothing more.
#include <functional>
#include <memory>
#include <string>

namespace engine::ads {

struct AdError {
    std::string message;
};

// What a rewarded ad reports when it ends: success is set only when it was watched through.
struct Reward {
    bool success = false;
    std::string type = "reward";
    double amount = 1;
};

enum class AdFormat { Interstitial, Rewarded };

// The SDK's test units: they always fill, whatever the account.
inline constexpr const char* kTestInterstitialUnit = "test-interstitial";
inline constexpr const char* kTestRewardedUnit = "test-rewarded";

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    enum class State { Idle, Loading, Loaded, Failed, Shown };

    static std::shared_ptr<FullScreenAd> Create(AdFormat format, std::string adUnitId);
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    State state() const { return state_; }

    // Starts loading; ends in OnAdLoaded or OnAdFailedToLoad. Before MobileAds is
    // initialized, or for an empty unit id, the load fails.
    void Load();
    // True once loaded and until shown.
    bool CanShowAd() const { return state_ == State::Loaded; }
    // Shows the ad card; OnAdFailedToShow when it cannot be shown.
    void Show();

    std::function<void()> OnAdLoaded;
    std::function<void(const AdError&)> OnAdFailedToLoad;
    std::function<void(const AdError&)> OnAdFailedToShow;
    std::function<void()> OnAdDismissed;
    // Rewarded format only; raised before OnAdDismissed.
    std::function<void(const Reward&)> OnAdCompleted;

    // Card side: the viewer watched to the end (true) or closed early (false), then closed.
    void ReportCompleted(bool watchedThrough);
    void ReportDismissed();

    // SDK side: finishes a load whose time has come.
    void Advance(double now);

private:
    FullScreenAd(AdFormat format, std::string adUnitId) : format_(format), adUnitId_(std::move(adUnitId)) {}
    void Raise(std::function<void(FullScreenAd&)> event);

    AdFormat format_;
    std::string adUnitId_;
    State state_ = State::Idle;
    double loadDoneAt_ = 0;
    bool completedReported_ = false;
};

}  // namespace engine::ads
