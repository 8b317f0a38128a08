// The country lookup: four services in order, 5 s each, the first answer kept for good.
#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "game/online/RequestUserCountry.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::FakeReply;
using pofo::RequestUserCountry;

namespace {

// The fixture's store starts empty for each test, so a lookup asks the services unless the test
// stores a code first.
class CountryLookup : public OnlineTest {
protected:
    // Only starts the routine; requests and time limits move on when the test calls Frames or
    // Seconds. The returned id tells whether the lookup has ended.
    engine::RoutineId Run() { return engine::StartRoutine(nullptr, RequestUserCountry::RequestCountry()); }
};

TEST_F(CountryLookup, AStoredCodeIsReusedWithoutAsking) {
    RequestUserCountry::set_country_code("AR");
    auto id = Run();
    Frames(2);
    EXPECT_FALSE(engine::IsRoutineRunning(id));
    EXPECT_TRUE(http->Sent().empty());
    EXPECT_EQ(RequestUserCountry::GetCountryCode(), std::make_pair(true, std::string("AR")));
}

TEST_F(CountryLookup, ASilentServiceIsGivenUpAfterFiveSecondsAndTheNextAnswers) {
    http->NeverAnswer(kGeoUrls[0]);
    http->Respond(kGeoUrls[1], FakeReply::Status(200, R"({"status":"success","countryCode":"MX"})"));
    auto id = Run();
    // 4.9 s is 294 frames, just under the 5 s limit, so only the first service has been asked. The
    // next 0.3 s adds 18 frames, 5.2 s in total, which passes the limit and leaves time for the
    // second reply.
    Seconds(4.9);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{kGeoUrls[0]});
    Seconds(0.3);
    EXPECT_FALSE(engine::IsRoutineRunning(id));
    EXPECT_EQ(SentUrls(), (std::vector<std::string>{kGeoUrls[0], kGeoUrls[1]}));
    EXPECT_EQ(engine::Prefs::GetString("CC"), "MX");
    ASSERT_EQ(http->Sent().size(), 2u);
    EXPECT_EQ(http->Sent()[0].timeoutSeconds, 5);
}

TEST_F(CountryLookup, AllFourFailingLeavesNotSet) {
    for (auto& url : kGeoUrls) http->Fail(url, "Couldn't connect to server");
    engine::LogCapture log;
    Run();
    Seconds(1);
    EXPECT_EQ(SentUrls(), std::vector<std::string>(std::begin(kGeoUrls), std::end(kGeoUrls)));
    // Each failed service logs one error of its own, and NOT_SET is written to the store, with
    // GetCountryCode reporting false beside it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    EXPECT_EQ(engine::Prefs::GetString("CC"), "NOT_SET");
    EXPECT_EQ(RequestUserCountry::GetCountryCode(), std::make_pair(false, std::string("NOT_SET")));
}

TEST_F(CountryLookup, EachReplyShapeAndBadRepliesMoveOn) {
    struct Case {
        const char* name;
        // Entries left out at the end of a row are empty strings too, so the services after the
        // listed ones also fail.
        std::string replies[4];  // empty: the service fails
        std::string stored;
        // Counts every request sent, including those that failed: an answer from service 3 gives
        // 3.
        int asked;
    };
    const Case cases[] = {
        {"service 1 shape", {R"({"country":"ES"})"}, "ES", 1},
        {"member case ignored", {"", R"({"COUNTRYCODE":"AR"})"}, "AR", 2},
        {"service 3 shape", {"", "", R"({"ip":"1.2.3.4","country_code":"CO"})"}, "CO", 3},
        {"service 4 shape", {"", "", "", R"({"success":true,"country_code":"US"})"}, "US", 4},
        {"not JSON, then an answer", {"<html>busy</html>", R"({"countryCode":"ES"})"}, "ES", 2},
        {"no member or not text", {R"({"ip":"x"})", R"({"countryCode":7})", R"([1,2])", "null"}, "NOT_SET", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A code stored by the previous case would end the next lookup without a request, and
        // Sent() would keep counting. Rebuilding the fixture clears both.
        TearDown();
        SetUp();
        for (int i = 0; i < 4; ++i) {
            if (c.replies[i].empty()) http->Fail(kGeoUrls[i], "down");
            else http->Respond(kGeoUrls[i], FakeReply::Status(200, c.replies[i]));
        }
        engine::LogCapture log;
        Run();
        Seconds(1);
        EXPECT_EQ(engine::Prefs::GetString("CC"), c.stored);
        EXPECT_EQ(int(http->Sent().size()), c.asked);
        // rfind with position 0 is a starts-with test, so the parse error is looked for in that
        // one case.
        if (std::string(c.name).rfind("not JSON", 0) == 0) {
            EXPECT_TRUE(log.Contains("Failed to parse JSON response: "));
        }
    }
}

}  // namespace
