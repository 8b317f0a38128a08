/*
 * Turns the ad layer's requests into events that run on a later update. Initialize and the consent
 * request wrap their callbacks and hand them to Post, which queues them stamped with the current
 * generation. Tick advances the loads in flight and then runs the queue. All of it shares the one
 * state behind S(), which Reset empties between launches while the update listener stays in place.
 */
#include "engine/ads/MobileAds.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/ads/FullScreenAd.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::ads {
namespace {

struct SdkState {
    RequestConfiguration configuration;
    DesktopAdSettings desktop;
    std::string appId;
    bool initialized = false;
    bool initializing = false;
    int consentRequests = 0;
    std::vector<std::function<void()>> queue;
    uint64_t generation = 0;  // bumped by Reset, so events of an earlier launch are dropped
    bool installed = false;
};

SdkState& S() {
    static SdkState s;
    return s;
}

// Called from both Initialize and Post, whichever comes first. Reset leaves the flag set, so the
// listener is added once per process however many launches follow.
void Install() {
    if (S().installed) return;
    S().installed = true;
    World::onUpdate().AddListener([] { MobileAds::Tick(); });
}

}  // namespace

// The loads in flight, advanced each tick; defined with FullScreenAd.
std::vector<std::weak_ptr<FullScreenAd>>& LoadingAds();

const char* RatingName(MaxAdContentRating rating) {
    switch (rating) {
        case MaxAdContentRating::G: return "G";
        case MaxAdContentRating::PG: return "PG";
        case MaxAdContentRating::T: return "T";
        case MaxAdContentRating::MA: return "MA";
    }
    // Reached when the value matches none of the enumerators, for example after a cast from a bad
    // number; it then reads as the strictest rating.
    return "G";
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    S().configuration = configuration;
    Log::Info(std::string("Ads: child-directed ") + (configuration.tagForChildDirectedTreatment ? "yes" : "no") +
              ", max content rating " + RatingName(configuration.maxAdContentRating));
}

const RequestConfiguration& MobileAds::requestConfiguration() { return S().configuration; }

void MobileAds::Initialize(std::string appId, std::function<void()> onComplete) {
    Install();
    // The test covers the wait for completion too. The second caller's onComplete is dropped, not
    // run.
    if (S().initialized || S().initializing) {
        Log::Warning("Ads: already initialized");
        return;
    }
    S().initializing = true;
    S().appId = std::move(appId);
    Post([onComplete = std::move(onComplete)] {
        S().initializing = false;
        // Set before onComplete runs, so the callback already sees initialized() as true.
        S().initialized = true;
        if (onComplete) onComplete();
    });
}

bool MobileAds::initialized() { return S().initialized; }
const std::string& MobileAds::appId() { return S().appId; }

void MobileAds::SetDesktopSettings(const DesktopAdSettings& settings) { S().desktop = settings; }
const DesktopAdSettings& MobileAds::desktopSettings() { return S().desktop; }

// Clears field by field, since replacing the whole struct would also reset the generation and the
// installed flag, which must outlive a launch.
void MobileAds::Reset() {
    SdkState& s = S();
    s.configuration = {};
    s.desktop = {};
    s.appId.clear();
    s.initialized = s.initializing = false;
    s.consentRequests = 0;
    s.queue.clear();
    s.generation++;
    LoadingAds().clear();
}

void MobileAds::Post(std::function<void()> event) {
    Install();
    uint64_t generation = S().generation;
    // Clearing the queue would not catch events that Tick has already swapped out. If one posted
    // at generation 3 is still waiting there when Reset moves to 4, the stamps differ and it is
    // skipped.
    S().queue.push_back([generation, event = std::move(event)] {
        if (generation == S().generation) event();
    });
}

void MobileAds::Tick() {
    double now = Time::realtimeSinceStartup();
    // Works on a copy because adding to the live list during the loop could reallocate it. Loads
    // go before the queue, so an event that Advance posts still runs in this tick.
    auto loading = LoadingAds();  // a finished load may start another one
    for (auto& weak : loading)
        if (auto ad = weak.lock()) ad->Advance(now);
    // Prunes the live list, not the copy, so loads started during the loop stay for the next tick.
    // Expired ads go as well.
    std::erase_if(LoadingAds(), [](auto& weak) {
        auto ad = weak.lock();
        return !ad || ad->state() != FullScreenAd::State::Loading;
    });
    // Events posted by these events wait for the next tick.
    std::vector<std::function<void()>> events;
    events.swap(S().queue);
    for (auto& event : events) event();
}

void ConsentInformation::RequestConsentIfRequired(std::function<void(const std::string&)> onDone) {
    S().consentRequests++;
    Log::Info("Ads: consent requested; no consent form is required on this platform");
    MobileAds::Post([onDone = std::move(onDone)] {
        if (onDone) onDone("");
    });
}

int ConsentInformation::requestCount() { return S().consentRequests; }

}  // namespace engine::ads
