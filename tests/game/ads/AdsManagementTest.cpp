// Ad-backed rewards: skip tokens, offline, the yield rule, the loading panel, what each kind
// of ad calls back, and the SDK's start-up.
#include <gtest/gtest.h>

#include <map>

#include "engine/ads/AdCard.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdPermissionWindow.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/InterstitialAd.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/RewardedMoney.h"
#include "game/core/EconomySystem.h"
#include "game/online/RequestAdInfo.h"
#include "game/ui/localization/TextSetter.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::GameObject;
using engine::ads::AdCard;
using engine::ads::AdFormat;
using namespace pofo;

namespace {

// Fixture for the ad tests. StartAds fills the banner, label and cancelButton pointers, which are
// null before it, and the journal records the callbacks of Request in the order they ran.
class Ads : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        ServeGameData();
        engine::ads::DesktopAdSettings desktop;
        // Loads take 0.2 seconds, so the waits of 0.3 and 0.5 seconds used below are long enough
        // for an ad to be ready. Cards last 3 seconds, which leaves the tests time to end them by
        // hand.
        desktop.loadSeconds = 0.2;
        desktop.cardSeconds = 3;
        engine::ads::MobileAds::SetDesktopSettings(desktop);
    }
    // A loaded configuration holding `table`; online.
    void Configure(std::map<std::string, std::string> table) {
        auto& info = GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
        info.SetEnabled(false);  // no load of its own: the table is given
        info.adInfo = std::move(table);
        // Start-up waits for this flag as well as for a connection, so the table is put in place
        // before it is raised.
        info.initialized = true;
        InternetChecker::IsConnected = true;
    }
    // Builds the ads object with its loading panel as a child and returns it. Passing false
    // returns before any frame has run, for tests that watch start-up itself or need only the
    // table.
    AdsManagement& StartAds(bool waitForSdk = true) {
        auto& object = GameObject::Create("AdsManagement");
        auto& panel = GameObject::Create("LoadingAdPanel", &object.transform());
        // The panel is made inactive before its components are added, so it starts hidden, as the
        // tests expect until a request shows it.
        panel.SetActive(false);
        label = &panel.AddComponent<StoredText>();
        banner = &panel.AddComponent<LoadingAdBanner>();
        banner->loadingText = label;
        cancelButton = &GameObject::Create("Cancel", &panel.transform());
        banner->cancelButton = cancelButton;
        auto& ads = object.AddComponent<AdsManagement>();
        ads.appId = "app";
        ads.interstitialId = "inter-unit";
        ads.rewardedId = "reward-unit";
        ads.loadingCanvas = banner;
        // Half a second covers SDK start-up and the first ad loads, provided Configure was called
        // earlier. Without a configuration the SDK stays uninitialised however long this waits.
        if (waitForSdk) Seconds(0.5);
        return ads;
    }
    // Asks for a reward and notes each callback by name, so a test can tell a paid ad ("reward",
    // "end") from an abandoned one ("end").
    void Request() {
        AdsManagement::ShowRewardedAd([this] { journal.push_back("reward"); }, [this] { journal.push_back("end"); });
    }
    // Watches the showing card to the end or closes it early, then lets the handlers run.
    void EndAd(bool finish) {
        // A failed ASSERT leaves only this helper, and the calling test goes on. Tests that depend
        // on a card in a loop therefore assert it themselves as well.
        ASSERT_NE(AdCard::showing(), nullptr);
        if (finish) AdCard::showing()->Finish();
        else AdCard::showing()->Close();
        Frames(2);
    }
    // Returns the journal and empties it, so each check sees only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    LoadingAdBanner* banner = nullptr;
    StoredText* label = nullptr;
    GameObject* cancelButton = nullptr;
};

TEST_F(Ads, SkipTokensAreSpentFirstWithoutAnyPanel) {
    Configure({});
    AdsManagement& ads = StartAds();
    EconomySystem::AddSkippers(3);
    // The journal is read straight after the request with no frame in between, so a token must pay
    // and end the request synchronously.
    for (int i = 0; i < 3; ++i) {
        Request();
        EXPECT_EQ(Take(), (std::vector<std::string>{"reward", "end"})) << i;
        EXPECT_FALSE(banner->shown());
    }
    EXPECT_EQ(EconomySystem::GetCurrentSkippers(), 0);
    // The fourth request finds no tokens left and takes the ad path. With an empty table there is
    // no yield figure in favour of interstitials, so the card is a rewarded one, and nothing is
    // called back while it is showing.
    Request();
    EXPECT_TRUE(banner->shown());
    Frames(1);
    ASSERT_NE(AdCard::showing(), nullptr);
    EXPECT_EQ(AdCard::showing()->format(), AdFormat::Rewarded);
    EXPECT_TRUE(journal.empty());
    (void)ads;
}

TEST_F(Ads, OfflineWithoutTokensNothingHappens) {
    Configure({});
    StartAds();
    InternetChecker::IsConnected = false;
    Request();
    // Twelve seconds is past the ten after which the loading panel would offer its cancel button,
    // so a late panel or callback would show up here.
    Seconds(12);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(AdCard::showing(), nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(Ads, ARewardedVideoCallsBackByHowItEnded) {
    Configure({});
    StartAds();
    engine::LogCapture log;
    Request();
    Frames(1);
    // Game time stands still while the ad is up and must run again once it is dismissed.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EndAd(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward", "end"}));
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);

    Seconds(0.5);  // a new rewarded ad was requested on dismissal
    Request();
    Frames(1);
    // Closing early still calls the end handler but not the reward handler. The watched event is
    // sent both times, which is why two are counted below.
    EndAd(false);
    EXPECT_EQ(Take(), std::vector<std::string>{"end"});
    EXPECT_TRUE(log.Contains("Ad did NOT reward player!"));
    EXPECT_EQ(CountSent(EventUrl("PlayerWatchedAd")), 2);
    EXPECT_NE(http->Sent().back().body.find("\"adType\":\"Rewarded\""), std::string::npos);
}

TEST_F(Ads, AHigherInterstitialFigureShowsInterstitialsNineTimesInTen) {
    Configure({{"country", "AR"}, {"interstitial_AR_ecpm", "5.1"}, {"rewarded_AR_ecpm", "4.9"}});
    StartAds();
    int interstitials = 0;
    const int requests = 200;
    for (int i = 0; i < requests; ++i) {
        Request();
        Frames(1);
        ASSERT_NE(AdCard::showing(), nullptr) << i;
        bool inter = AdCard::showing()->format() == AdFormat::Interstitial;
        interstitials += inter;
        // Interstitials are closed and rewarded ads are finished, so each kind takes the path on
        // which it pays out. The journal must then be the same for both.
        EndAd(!inter);
        EXPECT_EQ(Take(), (std::vector<std::string>{"reward", "end"})) << "both follow the dismissal";
        // Gives the replacement ad, which loads in 0.2 seconds, time to be ready for the next
        // pass.
        Seconds(0.3);
    }
    // Nine in ten of 200 is 180. The bounds of 160 and 194 leave room for chance, as independent
    // draws would have a standard deviation of about 4.2.
    EXPECT_GT(interstitials, requests * 80 / 100);
    EXPECT_LT(interstitials, requests * 97 / 100);
    EXPECT_NE(http->Sent().back().body.find("\"adType\":\""), std::string::npos);
}

TEST_F(Ads, TheYieldComparisonMixesCountryAndWorldFigures) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> table;
        std::optional<bool> better;  // nullopt: a figure is not a number
    };
    // For each format the country's own figure wins over the world figure, and the two formats are
    // looked up separately. In "country beats world" the interstitial counts as 2.0 and not 9.0,
    // so it loses to 5.0; in "mixed" the world's 6.0 beats the country's 5.9. Equal figures do not
    // count as better.
    const Case cases[] = {
        {"equal", {{"interstitial_ecpm", "5.0"}, {"rewarded_ecpm", "5.0"}}, false},
        {"no rewarded figure", {{"interstitial_ecpm", "9.0"}}, false},
        {"world only", {{"interstitial_ecpm", "9.0"}, {"rewarded_ecpm", "5.0"}}, true},
        {"country beats world", {{"country", "AR"}, {"interstitial_AR_ecpm", "2.0"}, {"interstitial_ecpm", "9.0"},
                                 {"rewarded_ecpm", "5.0"}}, false},
        {"mixed", {{"country", "AR"}, {"interstitial_ecpm", "6.0"}, {"rewarded_AR_ecpm", "5.9"}}, true},
        {"other country's figure", {{"country", "AR"}, {"interstitial_ES_ecpm", "9.0"}, {"interstitial_ecpm", "1"},
                                    {"rewarded_ecpm", "2"}}, false},
        {"not a number", {{"interstitial_ecpm", "abc"}, {"rewarded_ecpm", "5.0"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the whole fixture for each row, so no table or ads object carries over from the
        // row before.
        TearDown();
        SetUp();
        Configure(c.table);
        AdsManagement& ads = StartAds(false);
        EXPECT_EQ(ads.CompareYield(), c.better);
        // The plain yes-or-no form turns an unreadable figure into false, so only CompareYield can
        // tell "not better" from "not a number".
        EXPECT_EQ(ads.IsInterBetterThanRewarded(), c.better.value_or(false));
    }
    // A figure that is not a number ends the request without a panel or callbacks.
    Seconds(0.5);
    // This relies on "not a number" being the last row, since its table is still the one in place
    // after the loop.
    Request();
    Seconds(1);
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(AdCard::showing(), nullptr);
    EXPECT_TRUE(journal.empty());
}

TEST_F(Ads, TheLoadingPanelCountsAndItsCancelButtonAppearsAtTen) {
    Configure({});
    // Starts from the current settings, so only the failure flag changes and the short load time
    // is kept. It must be set before StartAds, which makes the first load.
    engine::ads::DesktopAdSettings desktop = engine::ads::MobileAds::desktopSettings();
    desktop.failLoads = true;
    engine::ads::MobileAds::SetDesktopSettings(desktop);
    engine::LogCapture log;
    StartAds();
    Request();  // the ad failed to load: a new one is asked for, the panel stays
    EXPECT_TRUE(log.Contains("Rewarded video failed"));
    EXPECT_EQ(label->text(), "LOADING AD...\n0");
    // The extra 0.05 keeps the check clear of the instant at which the count changes from 8 to 9.
    Seconds(9.05);
    EXPECT_EQ(label->text(), "LOADING AD...\n9");
    EXPECT_FALSE(cancelButton->activeSelf());
    Seconds(1);
    EXPECT_EQ(label->text(), "LOADING AD...\n10");
    EXPECT_TRUE(cancelButton->activeSelf());
    // The count reached ten although game time is stopped, so the panel must count time that the
    // time scale does not affect.
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    // Cancelling closes the panel and restarts game time, but calls neither handler.
    banner->CancelAd();
    Seconds(2);
    EXPECT_FALSE(banner->shown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_TRUE(journal.empty());

    // A later request works normally.
    desktop.failLoads = false;
    engine::ads::MobileAds::SetDesktopSettings(desktop);
    // The earlier load failed, so a new ad has to be asked for and given time to arrive before the
    // next request can show one.
    AdsManagement::instance()->RequestRewarded();
    Seconds(0.5);
    Request();
    Frames(1);
    EndAd(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward", "end"}));
}

TEST_F(Ads, WithoutTheSdkTheRequestEndsBehindThePanel) {
    InternetChecker::IsConnected = true;  // online, but the configuration never loads
    StartAds();
    EXPECT_FALSE(AdsManagement::instance()->adsInitialized);
    Request();
    // With no SDK there is no card to end the request, so the panel stays up and game time stays
    // stopped until CancelAd is called.
    Seconds(3);
    EXPECT_TRUE(banner->shown());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(journal.empty());
    banner->CancelAd();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
}

TEST_F(Ads, StartUpWaitsThenSetsRatingUnitsAndConsent) {
    struct Case {
        const char* region;
        std::map<std::string, std::string> table;
        engine::ads::MaxAdContentRating rating;
        bool consent;
        const char* rewardedUnit;
    };
    using R = engine::ads::MaxAdContentRating;
    // A rating of "MA" is taken over, while "G" and a missing entry both give T. "TestAds-Android"
    // set to "1" replaces the rewarded unit with the test one; "0" or no entry keeps the unit
    // given in StartAds. Consent is requested by region code alone.
    const Case cases[] = {
        {"ES", {{"KelvoraAdsRating", "MA"}, {"TestAds-Android", "1"}}, R::MA, true, "test-rewarded"},
        {"AR", {{"KelvoraAdsRating", "G"}, {"TestAds-Android", "0"}}, R::T, false, "reward-unit"},
        {"UK", {}, R::T, true, "reward-unit"},
        {"GB", {}, R::T, false, "reward-unit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        TearDown();
        SetUp();
        // The region must be set before StartAds, because start-up decides from it whether to
        // request consent.
        DeviceLocale::Override("es", c.region);
        StartAds(false);
        Seconds(1);
        EXPECT_FALSE(engine::ads::MobileAds::initialized()) << "waits for connectivity and configuration";
        Configure(c.table);
        Seconds(0.5);
        AdsManagement& ads = *AdsManagement::instance();
        ASSERT_TRUE(ads.adsInitialized);
        EXPECT_EQ(engine::ads::MobileAds::requestConfiguration().maxAdContentRating, c.rating);
        EXPECT_FALSE(engine::ads::MobileAds::requestConfiguration().tagForChildDirectedTreatment);
        EXPECT_EQ(engine::ads::MobileAds::appId(), "app");
        EXPECT_EQ(engine::ads::ConsentInformation::requestCount(), c.consent ? 1 : 0);
        EXPECT_EQ(ads.rewardedAd->adID, c.rewardedUnit);
        EXPECT_TRUE(ads.rewardedAd->IsLoaded());
        EXPECT_TRUE(ads.interstitialAd->IsLoaded());
    }
}

TEST_F(Ads, OfferButtonsPayOnRewardAndHideOnEnd) {
    Configure({});
    StartAds();
    auto& moneyObject = GameObject::Create("RewardedMoney");
    // The money offer starts hidden, so the check after the request proves that asking for the ad
    // is what shows it.
    moneyObject.SetActive(false);
    auto& money = moneyObject.AddComponent<RewardedMoney>();
    money.quantity = 100;
    auto& ticketObject = GameObject::Create("RewardedTicket");
    auto& tickets = ticketObject.AddComponent<RewardedTicket>();
    tickets.quantity = 2;
    auto& window = GameObject::Create("AdWindow").AddComponent<AdPermissionWindow>();
    int raised = 0;
    window.rewardVideoWatchedEvent.AddListener([&] { ++raised; });

    int coins = EconomySystem::GetCurrentMoney();
    money.ShowRewardedAd();
    EXPECT_TRUE(moneyObject.activeSelf()) << "shown while the ad runs";
    Frames(1);
    EndAd(true);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 100);
    EXPECT_FALSE(moneyObject.activeSelf());

    // One token for the ticket offer and one for the window. Both requests then pay at once, which
    // is why no frames are run and no card is ended below.
    EconomySystem::AddSkippers(2);
    int ticketCount = EconomySystem::GetCurrentTickets();
    tickets.ShowRewardedAd();
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), ticketCount + 2);
    window.WatchRewardedVideo();
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(window.gameObject().activeSelf());
}

TEST(AdsRegion, EuropeanCodesAsListed) {
    // Letter case does not matter, but otherwise the code must be one on the list: EL and UK are,
    // GR and GB are not. CH, NO, IS and LI are included although they are outside the European
    // Union.
    for (const char* yes : {"ES", "es", "EL", "UK", "CH", "NO", "IS", "LI", "DE"})
        EXPECT_TRUE(AdsManagement::IsEuropeanRegion(yes)) << yes;
    for (const char* no : {"GB", "GR", "AR", "US", "", "E"}) EXPECT_FALSE(AdsManagement::IsEuropeanRegion(no)) << no;
}

}  // namespace
