// The engine's advertising layer: initialization, loads, the desktop ad card and its
// events, and the switches that make loads or shows fail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ads/AdCard.h"
#include "engine/ads/FullScreenAd.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Fixture for the ad tests. World, Time and MobileAds hold global state, so it is reset around the
// tests. Ads made here write their events to one journal, which Take empties, so a test compares
// exactly what happened since its last look, in order.
class AdsSdk : public ::testing::Test {
protected:
    void SetUp() override {
        World::Clear();
        Time::Reset();
        MobileAds::Reset();
        DesktopAdSettings s;
        // The waits in the tests depend on these two values: Seconds(1.1) gets past a load, and a
        // card needs 5 seconds to complete.
        s.loadSeconds = 1;
        s.cardSeconds = 5;
        MobileAds::SetDesktopSettings(s);
    }
    void TearDown() override {
        World::Clear();
        MobileAds::Reset();
    }
    // Time is simulated in steps of 1/60 second, so the tests do not wait in real time.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::RunFrame(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when a product such
    // as 1.1 * 60 falls just under a whole number.
    static void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    void Initialize() {
        MobileAds::Initialize("app", [this] { journal.push_back("init"); });
        Frames(1);
        // A failed ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_EQ(Take(), std::vector<std::string>{"init"});
    }
    // An ad that writes its events to the journal.
    std::shared_ptr<FullScreenAd> Make(AdFormat format, const std::string& unit = "unit") {
        auto ad = FullScreenAd::Create(format, unit);
        ad->OnAdLoaded = [this] { journal.push_back("loaded"); };
        ad->OnAdFailedToLoad = [this](const AdError& e) { journal.push_back("load failed: " + e.message); };
        ad->OnAdFailedToShow = [this](const AdError& e) { journal.push_back("show failed: " + e.message); };
        ad->OnAdDismissed = [this] { journal.push_back("dismissed"); };
        ad->OnAdCompleted = [this](const Reward& r) { journal.push_back(r.success ? "reward" : "no reward"); };
        return ad;
    }
    // Returns the events and leaves the journal empty, so calling it without using the result
    // discards what came before.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
    std::vector<std::string> journal;
};

TEST_F(AdsSdk, InitializationCompletesOnALaterFrameOnce) {
    MobileAds::Initialize("ca-app-1", [this] { journal.push_back("init"); });
    // Checked before a frame has run: the callback must not fire from inside Initialize.
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(MobileAds::initialized());
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"init"});
    EXPECT_TRUE(MobileAds::initialized());
    EXPECT_EQ(MobileAds::appId(), "ca-app-1");
    // A second call must change nothing, neither calling back nor replacing the app id.
    MobileAds::Initialize("other", [this] { journal.push_back("init again"); });
    Frames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(MobileAds::appId(), "ca-app-1");
}

TEST_F(AdsSdk, LoadsTakeTheirTimeAndFailWithoutInitOrUnit) {
    // Without initialization the failure arrives on the next frame and does not wait for the load
    // time.
    auto early = Make(AdFormat::Interstitial);
    early->Load();
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed: the ads SDK is not initialized"});

    Initialize();
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    // 54 frames, or 0.9 s, fall short of the 1 s load; the 12 more below bring it to 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ad->CanShowAd());
    Seconds(0.2);
    EXPECT_EQ(Take(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad->CanShowAd());

    auto noUnit = Make(AdFormat::Rewarded, "");
    noUnit->Load();
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed: no ad-unit id"});
}

TEST_F(AdsSdk, TheCardCountsDownThenCompletesAndCloses) {
    Initialize();
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    Seconds(1.1);
    Take();
    Time::SetTimeScale(0.f);  // the game is frozen behind an ad; the card runs on real time
    ad->Show();
    AdCard* card = AdCard::showing();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    EXPECT_EQ(card->CountdownText(), "5");
    EXPECT_FALSE(card->closeButtonVisible());
    // Half of the 5 seconds is left, and the card is expected to show 3, not 2: a started second
    // still counts.
    Seconds(2.5);
    EXPECT_EQ(card->SecondsLeft(), 3);
    // 5.1 s in total, just past the end. The reward comes while the card is still open; the
    // dismissal needs Close and one more frame.
    Seconds(2.6);
    EXPECT_TRUE(card->completed());
    EXPECT_TRUE(card->closeButtonVisible());
    EXPECT_EQ(Take(), std::vector<std::string>{"reward"});
    card->Close();
    EXPECT_EQ(AdCard::showing(), nullptr);
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"dismissed"});
    Time::SetTimeScale(1.f);
}

TEST_F(AdsSdk, ClosingEarlyGivesNoRewardAndFinishGivesOne) {
    Initialize();
    struct Case {
        AdFormat format;
        bool finish;
        std::vector<std::string> events;
    };
    // A rewarded ad reports its outcome before the dismissal, whether or not it was earned; an
    // interstitial reports the dismissal alone.
    const Case cases[] = {
        {AdFormat::Rewarded, false, {"no reward", "dismissed"}},
        {AdFormat::Rewarded, true, {"reward", "dismissed"}},
        {AdFormat::Interstitial, false, {"dismissed"}},
        {AdFormat::Interstitial, true, {"dismissed"}},
    };
    for (const Case& c : cases) {
        auto ad = Make(c.format);
        ad->Load();
        Seconds(1.1);
        Take();
        ad->Show();
        // One second into a five-second card, so Close counts as early and Finish has to complete
        // it ahead of time.
        Seconds(1);
        ASSERT_NE(AdCard::showing(), nullptr);
        if (c.finish) AdCard::showing()->Finish();
        else AdCard::showing()->Close();
        Frames(1);
        EXPECT_EQ(Take(), c.events) << int(c.format) << " finish=" << c.finish;
    }
}

TEST_F(AdsSdk, ShowsThatCannotHappenFail) {
    Initialize();
    auto notLoaded = Make(AdFormat::Interstitial);
    // Load was never called, so the ad has nothing to show.
    notLoaded->Show();
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"show failed: the ad is not loaded"});

    auto first = Make(AdFormat::Interstitial), second = Make(AdFormat::Interstitial);
    first->Load();
    second->Load();
    Seconds(1.1);
    Take();
    first->Show();
    // The first ad's card is still up. The refused ad stays loaded, as the last check shows, so it
    // can be shown later.
    second->Show();
    Frames(1);
    EXPECT_EQ(Take(), std::vector<std::string>{"show failed: another ad is showing"});
    EXPECT_TRUE(second->CanShowAd());
}

TEST_F(AdsSdk, SwitchesMakeLoadsOrShowsFail) {
    Initialize();
    // Starts from the current settings so the fixture's load and card times are kept while one
    // switch changes.
    DesktopAdSettings s = MobileAds::desktopSettings();
    s.failLoads = true;
    MobileAds::SetDesktopSettings(s);
    auto ad = Make(AdFormat::Rewarded, "test-rewarded");
    ad->Load();
    Seconds(1.1);
    EXPECT_EQ(Take(), std::vector<std::string>{"load failed: no fill"});

    s.failLoads = false;
    s.failShows = true;
    MobileAds::SetDesktopSettings(s);
    // The same ad object is loaded again, so a failed load must not stop a later one from
    // succeeding.
    ad->Load();
    Seconds(1.1);
    ad->Show();
    Frames(1);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Take(), (std::vector<std::string>{"loaded", "show failed: the ad could not be shown"}));
    EXPECT_EQ(AdCard::showing(), nullptr);
}

TEST_F(AdsSdk, ADroppedAdAndAResetRaiseNothing) {
    Initialize();
    auto ad = Make(AdFormat::Rewarded);
    ad->Load();
    Seconds(1.1);
    ASSERT_EQ(Take(), std::vector<std::string>{"loaded"});
    ad->Show();
    AdCard::showing()->Close();  // events queued for the next frame
    // The handle is released before the queued events are delivered, and they must then be
    // dropped.
    ad.reset();
    Frames(2);
    EXPECT_TRUE(journal.empty());

    auto pending = Make(AdFormat::Rewarded);
    pending->Load();
    // Reset comes while the load is pending; the 2 seconds after it would be ample for a 1 s load
    // to report.
    MobileAds::Reset();
    Seconds(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(MobileAds::initialized());
}

TEST_F(AdsSdk, ConfigurationAndConsentAreRecorded) {
    MobileAds::SetRequestConfiguration({false, MaxAdContentRating::MA});
    EXPECT_EQ(MobileAds::requestConfiguration().maxAdContentRating, MaxAdContentRating::MA);
    EXPECT_FALSE(MobileAds::requestConfiguration().tagForChildDirectedTreatment);
    // The starting value shows that the callback has not run yet, so the first check proves it is
    // not called within the request.
    std::string result = "pending";
    ConsentInformation::RequestConsentIfRequired([&](const std::string& e) { result = e; });
    EXPECT_EQ(result, "pending");
    Frames(1);
    EXPECT_EQ(result, "");
    EXPECT_EQ(ConsentInformation::requestCount(), 1);
}

}  // namespace
