// The remote configuration: what each file adds to the table, the order of the load, and
// what stops it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/online/RequestAdInfo.h"
#include "game/online/ShowDebugUtility.h"
#include "game/online/RequestUserCountry.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::FakeReply;
using engine::GameObject;
using pofo::RequestAdInfo;

namespace {

// Covers RequestAdInfo in two ways. The first two tests hand file texts straight to the component
// and raise initialized themselves. The later ones set up replies on the fake http first, create
// the component, let time run with Seconds, and then compare the resulting table, the log lines
// and the list of sent requests. The last test puts ShowDebugUtility on top, which acts on the
// table once it is loaded.
class RemoteConfig : public OnlineTest {
protected:
    RequestAdInfo& Create() { return GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>(); }
    // Folds RequestValue's success flag and its output into one string, so hits and misses can
    // stand side by side in one table of expectations.
    static std::string Value(const RequestAdInfo& info, const std::string& key) {
        std::string v;
        return info.RequestValue(key, v) ? v : "<absent>";
    }
};

TEST_F(RemoteConfig, FilesBuildTheTable) {
    RequestAdInfo& info = Create();
    std::string error;
    // The carriage return must not end up in the value: the first line has to read back as "1". A
    // line with one field adds no key, and a blank line is no error.
    ASSERT_TRUE(info.AddConfiguration("TestAds-Android,1\r\nCurrentVer,42,ignored third field\nlonely\n\n", error));
    // The key is the third field plus "_ecpm". The number is cut to five characters, not rounded:
    // 12.3456 is expected as "12.34", where rounding would give 12.35, and 7.5 is short enough to
    // stay whole.
    info.AddWorldReport(
        "Pofo,ANDROID,interstitial,12.3456,10,d\n"
        "Pofo,ANDROID,interstitial,99.9,10,d\n"   // second line for the same key: ignored
        "Pofo,ANDROID,rewarded,7.5,10,d\r\n"
        "Pofo,ANDROID,banner,1.0,10\n"            // five fields: skipped
        "Pofo,IOS,video,3.0,1,d\n"                // other platform
        "Kuki,ANDROID,video,3.0,1,d\n");          // other game
    // These lines carry one field more, the country, which also enters the key: rewarded for AR
    // becomes "rewarded_AR_ecpm". 3.80714 is cut to "3.807", and the last line cannot replace it
    // because the first value for a key stays.
    info.AddCountryReport(
        "Pofo,ANDROID,AR,rewarded,3.80714,1,d\n"
        "Pofo,ANDROID,ES,rewarded,12.55109,1,d\n"  // other country
        "Pofo,ANDROID,AR,interstitial,2.0,1\n"     // six fields: skipped
        "Pofo,ANDROID,AR,rewarded,1.0,1,d\n", "AR");
    // Raised by hand because the texts were fed in directly, and RequestValue finds nothing while
    // the flag is down.
    info.initialized = true;

    const std::pair<const char*, const char*> expected[] = {
        {"TestAds-Android", "1"},        {"CurrentVer", "42"},          {"lonely", "<absent>"},
        {"interstitial_ecpm", "12.34"},  {"rewarded_ecpm", "7.5"},      {"banner_ecpm", "<absent>"},
        {"video_ecpm", "<absent>"},      {"rewarded_AR_ecpm", "3.807"}, {"rewarded_ES_ecpm", "<absent>"},
        {"interstitial_AR_ecpm", "<absent>"},
    };
    for (auto& [key, value] : expected) EXPECT_EQ(Value(info, key), value) << key;
}

TEST_F(RemoteConfig, LookupsBeforeTheLoadCompletesAnswerAbsent) {
    RequestAdInfo& info = Create();
    std::string error;
    ASSERT_TRUE(info.AddConfiguration("CurrentVer,42\n", error));
    std::string v = "untouched";
    // The key is already in the table, so only the flag can make this lookup fail; the same call
    // succeeds below once the flag is up. HasAdKey obeys the same gate.
    EXPECT_FALSE(info.RequestValue("CurrentVer", v));
    info.adKeys.push_back("trailer1");
    EXPECT_FALSE(info.HasAdKey("trailer1"));
    info.initialized = true;
    EXPECT_TRUE(info.RequestValue("CurrentVer", v));
    EXPECT_EQ(v, "42");
    EXPECT_TRUE(info.HasAdKey("trailer1"));
    EXPECT_FALSE(info.HasAdKey("trailer2"));
}

TEST_F(RemoteConfig, LoadsInOrderThenReportsTheLaunch) {
    ServeGameData();
    engine::LogCapture log;
    RequestAdInfo& info = Create();
    Seconds(1);
    ASSERT_TRUE(info.initialized);
    // The load itself adds the key "country" from the location lookup, and that country then
    // selects the lines of the country report.
    EXPECT_EQ(Value(info, "country"), "ES");
    EXPECT_EQ(Value(info, "interstitial_ES_ecpm"), "7.104");
    EXPECT_EQ(Value(info, "rewarded_ecpm"), "11.90");
    EXPECT_EQ(Value(info, "CurrentVer"), "1");
    // The list is compared whole, so a missing, extra or misplaced request fails. Only the first
    // location address appears, since it answers, and the country report comes after it because it
    // needs the country.
    std::vector<std::string> order = {kConfigUrl, kWorldUrl, kGeoUrls[0], kCountryUrl, EventUrl("Welcome"),
                                      EventUrl("PlayerEnteredGame")};
    // Welcome goes out when analytics is first made, right before the launch report.
    EXPECT_EQ(SentUrls(), order);
    EXPECT_TRUE(log.Contains("Successfully got ecpm info"));
    EXPECT_TRUE(log.Contains("Successfully got country ecpm info"));
}

TEST_F(RemoteConfig, StopsOrCarriesOnByWhatFailed) {
    struct Case {
        const char* name;
        std::string config;        // empty: the file is unreachable
        bool worldReport;          // served
        std::string storedCountry;
        bool initialized;
        const char* logLine;
    };
    // A configuration that cannot be fetched, repeats a key or brings its own "country" leaves the
    // component uninitialized, while a missing world report does not. With no country known there
    // is nothing to clash with "country,AR", so that load completes.
    const Case cases[] = {
        {"config unreachable", "", true, "", false, "Failed to get info"},
        {"duplicate key", "CurrentVer,1\nCurrentVer,2\n", true, "", false, "occurs twice"},
        {"country in the file", "country,AR\n", true, "ES", false, "has a key \"country\""},
        {"country in the file, none known", "country,AR\n", true, "NOT_SET", true, "Failed to get info"},
        {"report unreachable", "CurrentVer,1\n", false, "", true, "Failed to get ecpm info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already run SetUp once, so each round first closes the previous state;
        // the framework's own TearDown closes the last round.
        TearDown();
        SetUp();
        // The full set of replies goes in first, so that the lines below can replace single ones
        // with failures.
        ServeGameData(c.config);
        if (c.config.empty()) http->Fail(kConfigUrl, "Couldn't connect to server");
        if (!c.worldReport) http->Respond(kWorldUrl, FakeReply::Status(500, "oops"));
        // "NOT_SET" makes every location lookup fail, another text is stored as the known country
        // beforehand, and an empty one leaves the lookup to answer.
        if (c.storedCountry == "NOT_SET") {
            for (auto& url : kGeoUrls) http->Fail(url, "down");
        } else if (!c.storedCountry.empty()) {
            pofo::RequestUserCountry::set_country_code(c.storedCountry);
        }
        engine::LogCapture log;
        RequestAdInfo& info = Create();
        Seconds(2);
        EXPECT_EQ(info.initialized, c.initialized);
        EXPECT_TRUE(log.Contains(c.logLine)) << log.All();
        EXPECT_EQ(CountSent(EventUrl("PlayerEnteredGame")), c.initialized ? 1 : 0);
        if (c.config.empty()) {
            // A single request in two seconds shows that neither a later step nor a second try
            // follows.
            EXPECT_EQ(SentUrls(), std::vector<std::string>{kConfigUrl});
        }
        // This also holds for the duplicate key, whose first line was readable: a stopped load
        // gives out nothing.
        if (!c.initialized) {
            EXPECT_EQ(Value(info, "CurrentVer"), "<absent>");
        }
    }
}

TEST_F(RemoteConfig, GarbageBodiesAreReadAsTextWithoutHarm) {
    // The explicit length is needed because of the zero byte; without it the string would end
    // after two bytes.
    ServeGameData(std::string("\xff\xfe\x00,\x01\n,,,\n\n", 11));
    http->Respond(kWorldUrl, FakeReply::Status(200, std::string(5000, ',')));
    http->Respond(kCountryUrl, FakeReply::Status(200, "<html>502 Bad Gateway</html>"));
    RequestAdInfo& info = Create();
    Seconds(2);
    EXPECT_TRUE(info.initialized);
    EXPECT_EQ(Value(info, "country"), "ES");
}

TEST_F(RemoteConfig, ALaterCopyRemovesItselfAndLoadsNothing) {
    ServeGameData();
    RequestAdInfo& first = Create();
    Seconds(1);
    // Counted after the first copy has finished loading, so any further request would have to come
    // from the second.
    size_t sent = http->Sent().size();
    RequestAdInfo& second = Create();
    EXPECT_TRUE(second.isDuplicate());
    Seconds(1);
    EXPECT_EQ(RequestAdInfo::instance(), &first);
    EXPECT_EQ(http->Sent().size(), sent);
}

TEST_F(RemoteConfig, TheDebugConsoleOpensOnlyWhenTheSwitchIsOne) {
    struct Case {
        const char* name;
        bool online;
        std::string config;
        bool shown;
        const char* logLine;
    };
    // A switch set to 0 has no log line of its own here, so that case looks for the end of the
    // load instead. The offline case has the switch on, which shows that the connection alone
    // keeps the console closed.
    const Case cases[] = {
        {"switch on", true, "ShowDebugConsole-Android,1\n", true, "Showing debug console"},
        {"switch off", true, "ShowDebugConsole-Android,0\n", false, "Successfully got ecpm info"},
        {"no switch", true, "CurrentVer,1\n", false, "No info about showing debug console"},
        {"offline", false, "ShowDebugConsole-Android,1\n", false, "No internet connection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ServeGameData(c.config);
        pofo::InternetChecker::IsConnected = c.online;
        engine::LogCapture log;
        Create();
        auto& object = GameObject::Create("DebugUtility");
        auto& console = GameObject::Create("DebugConsole", &object.transform());
        // Hidden at first, so an active console can only be the utility's doing.
        console.SetActive(false);
        object.AddComponent<pofo::ShowDebugUtility>().debugConsole = &console;
        Seconds(2);
        EXPECT_EQ(console.activeSelf(), c.shown);
        EXPECT_TRUE(log.Contains(c.logLine)) << log.All();
    }
}

}  // namespace
