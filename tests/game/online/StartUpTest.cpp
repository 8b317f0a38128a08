// The whole set of services as the house adds them: a fresh start against a healthy back
// end, and every feature surviving a back end that is down, silent or answering garbage.
#include <gtest/gtest.h>

#include "engine/ads/AdCard.h"
#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdServices.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/online/OnlineServices.h"
#include "game/online/RequestAdInfo.h"
#include "game/online/RequestCodes.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::Console;
using engine::FakeReply;
using namespace pofo;

namespace {

// Loads a scene whose builder adds all the online services, then watches them through console
// commands, stored preferences and the requests the fake http recorded. SetUp starts the online
// and ad launches and registers the scene but does not load it, so that each test can set its
// replies first and then load scene 0. The services only get anywhere as Seconds or Frames moves
// time on.
class StartUp : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        OnlineSettings s;
        s.adLoadSeconds = 0.5;
        OnlineSettings::SetCurrent(s);
        StartOnlineLaunch();  // as the game's boot does, once per launch
        StartAdsLaunch();
        InstallAdServices(false);
        // The list is shared by the whole process. Emptying it first gives "House" index 0, the
        // number by which the tests load it.
        engine::SceneManager::ClearBuildList();
        engine::SceneManager::Register("House", [](engine::Scene&) { AddOnlineServices(); });
    }
    void TearDown() override {
        engine::SceneManager::ClearBuildList();
        OnlineTest::TearDown();
    }
    // A failed command is marked with a prefix, so one string comparison checks both the outcome
    // and the text.
    static std::string Run(const std::string& line) {
        auto r = Console::Run(line);
        return r.ok ? r.output : "error: " + r.output;
    }
};

TEST_F(StartUp, AFreshStartLoadsLooksUpAndReports) {
    ServeGameData();
    http->Respond(kCodesUrl, FakeReply::Status(200, "ABC,0,500\n"));
    engine::SceneManager::LoadSceneImmediate(0);
    // No time has passed since the scene was loaded, so the commands must already give an answer
    // while nothing has arrived.
    EXPECT_EQ(Run("net"), "connected=false config=false");
    EXPECT_EQ(Run("config get CurrentVer"), "CurrentVer absent");
    Seconds(3);
    EXPECT_EQ(Run("net"), "connected=true config=true");
    EXPECT_EQ(Run("config get country"), "country=ES");
    EXPECT_EQ(Run("config get rewarded_ES_ecpm"), "rewarded_ES_ecpm=12.55");
    EXPECT_EQ(engine::Prefs::GetString("CC"), "ES");
    EXPECT_TRUE(RequestCodes::Ready());
    ASSERT_NE(AdsManagement::instance(), nullptr);
    EXPECT_TRUE(AdsManagement::instance()->adsInitialized);
    EXPECT_EQ(CountSent(EventUrl("Welcome")), 1);
    EXPECT_EQ(CountSent(EventUrl("PlayerEnteredGame")), 1);

    // Loading the house again adds copies that remove themselves: nothing is fetched again.
    size_t sent = http->Sent().size() - size_t(CountSent(kProbeUrl));
    engine::SceneManager::LoadScene(0);
    Seconds(3);
    // Probe requests are left out of both counts, as they may go on while time runs; any other
    // difference would be a second fetch by a copy.
    EXPECT_EQ(http->Sent().size() - size_t(CountSent(kProbeUrl)), sent);
    EXPECT_EQ(Run("net"), "connected=true config=true");
}

TEST_F(StartUp, TheRewardedAdCommandPrintsItsCallbacks) {
    ServeGameData();
    engine::SceneManager::LoadSceneImmediate(0);
    Seconds(3);
    EXPECT_EQ(Run("ad finish"), "error: ad: no ad is showing (usage: ad rewarded|finish|close)");
    // The callbacks print to standard output rather than into the command's result, which is why
    // Run returns an empty text and the capture spans both commands.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Run("ad rewarded"), "");
    Frames(2);
    ASSERT_NE(engine::ads::AdCard::showing(), nullptr);
    EXPECT_EQ(Run("ad finish"), "");
    Frames(2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "ad reward\nad end\n");
}

TEST_F(StartUp, EveryFeatureSurvivesABadBackEnd) {
    FakeReply silent;
    // No error arrives either, so a caller has to end its wait by itself.
    silent.never = true;
    // The length keeps the leading zero byte; without it the body would be an empty string.
    FakeReply garbage = FakeReply::Status(200, std::string("\x00\xff{[<html>\n,,\r\n", 14));
    struct Case {
        const char* name;
        FakeReply reply;
    };
    for (const Case& c : {Case{"down", FakeReply{}}, Case{"silent", silent}, Case{"garbage", garbage},
                          Case{"server error", FakeReply::Status(500, "boom")}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // For "down" no address gets a reply, so the default FakeReply in that case is never used.
        for (const std::string& url : {kConfigUrl, kWorldUrl, kCountryUrl, kCodesUrl, kProbeUrl, kGeoUrls[0],
                                       kGeoUrls[1], kGeoUrls[2], kGeoUrls[3], EventUrl("Welcome"),
                                       EventUrl("PlayerEnteredGame")})
            if (std::string(c.name) != "down") http->Respond(url, c.reply);
        engine::SceneManager::LoadSceneImmediate(0);
        Seconds(30);
        // Nothing the player can do blocks or crashes: the code panel and an ad request answer.
        Run("ad rewarded");
        Seconds(11);
        // If the ad request is still waiting after these seconds, the test cancels it as a player
        // would, so the checks below see the state after it has ended.
        if (auto* banner = AdsManagement::instance()->loadingCanvas; banner->shown()) banner->CancelAd();
        Frames(2);
        // A waiting or cancelled ad must not leave the game's clock stopped, and no reply, garbage
        // included, may be stored as a country.
        EXPECT_EQ(engine::Time::timeScale(), 1.f);
        EXPECT_EQ(engine::Prefs::GetString("CC", "NOT_SET"), "NOT_SET");
        if (std::string(c.name) == "garbage") {
            // Garbage is still an answer: the probe succeeds and the configuration loads empty.
            EXPECT_EQ(Run("net"), "connected=true config=true");
        } else {
            EXPECT_EQ(Run("config get CurrentVer"), "CurrentVer absent");
        }
    }
}

}  // namespace
