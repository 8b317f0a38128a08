#pragma once
// The game's own advertising layer, shaped like a mobile ads SDK: initialize with an
// application id and wait for the completion event, say whether the app is child-directed
// and how mature its ads may be, ask for consent, then load and show full-screen ads per
// ad-unit id (FullScreenAd.h). On desktop an ad is the game's own full-screen card
// (AdCard.h). Every SDK event reaches the game on the main loop, from the frame's update
// phase, never from inside the call that caused it.
#include <functional>
#include <string>

namespace engine::ads {

enum class MaxAdContentRating { G, PG, T, MA };
const char* RatingName(MaxAdContentRating rating);

struct RequestConfiguration {
    bool tagForChildDirectedTreatment = false;
    MaxAdContentRating maxAdContentRating = MaxAdContentRating::G;
};

// How the desktop ads behave; tests and `--set` switches make loads or shows fail.
struct DesktopAdSettings {
    double loadSeconds = 1.0;  // real seconds from Load to the loaded event
    double cardSeconds = 5.0;  // length of the ad card's countdown
    bool failLoads = false;
    bool failShows = false;
};

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static const RequestConfiguration& requestConfiguration();

    // Starts the SDK; `onComplete` runs on a later frame. A second call only logs.
    static void Initialize(std::string appId, std::function<void()> onComplete);
    static bool initialized();
    static const std::string& appId();

    static void SetDesktopSettings(const DesktopAdSettings& settings);
    static const DesktopAdSettings& desktopSettings();

    // Forgets everything: a new launch in the same process, or a test's fresh start. Ads
    // loaded before are dropped without events.
    static void Reset();

    // Queues `event` for the main loop's next update phase (SDK internals).
    static void Post(std::function<void()> event);
    // Runs the queued events and moves loads along; the frame loop calls it each update.
    static void Tick();
};

// The consent manager: asks for consent only where a form is required. The desktop build
// never needs a form, so the request completes with no form shown.
class ConsentInformation {
public:
    // `onDone` gets an empty text on success, else the error.
    static void RequestConsentIfRequired(std::function<void(const std::string& error)> onDone);
    static int requestCount();  // requests since the last Reset (for tests)
};

}  // namespace engine::ads
