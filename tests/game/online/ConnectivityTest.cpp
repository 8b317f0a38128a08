// One-shot fetches and the connectivity probe.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "game/online/InternetChecker.h"
#include "game/online/RequestServerInfo.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::FakeReply;
using pofo::InternetChecker;
using pofo::RequestServerInfo;

namespace {

using Connectivity = OnlineTest;

// Each case starts with success and data set to values the fetch must replace or leave. A success
// overwrites data even with an empty body, as the 204 shows; a failure keeps "old".
TEST_F(Connectivity, FetchOutcomes) {
    const std::string url = kHost + "/file";
    struct Case {
        const char* name;
        FakeReply reply;
        int timeout;
        bool success;
        std::string data;  // after the fetch; starts as "old"
    };
    // This reply never comes, so only the request's own limit of 5 seconds can end that case.
    FakeReply never;
    never.never = true;
    FakeReply down;
    down.error = "Couldn't connect to server";
    const Case cases[] = {
        {"answer", FakeReply::Status(200, "a,b\n"), -1, true, "a,b\n"},
        {"empty answer", FakeReply::Status(204), 0, true, ""},
        {"404 with a body", FakeReply::Status(404, "not here"), -1, false, "old"},
        {"down", down, -1, false, "old"},
        {"slower than its limit", never, 5, false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->Respond(url, c.reply);
        RequestServerInfo request;
        request.success = true;
        request.data = "old";
        engine::LogCapture log;
        auto id = engine::StartRoutine(nullptr, request.RequestInfoFromWeb(url, c.timeout));
        // No frame has run since the start, so the routine clears the flag before its first wait.
        EXPECT_FALSE(request.success);  // cleared at the start
        // Six seconds outlast the longest case, the 5 second limit, so every routine has ended by
        // the next check.
        Seconds(6);
        ASSERT_FALSE(engine::IsRoutineRunning(id));
        EXPECT_EQ(request.success, c.success);
        EXPECT_EQ(request.data, c.data);
        EXPECT_EQ(log.Contains("failed"), !c.success) << log.All();
        // Limits of -1 and 0 both reach the request as 0, while 5 is passed on as it is.
        EXPECT_EQ(http->Sent().back().timeoutSeconds, c.timeout > 0 ? c.timeout : 0);
    }
}

// The routine belongs to the owner component, so destroying its object stops the routine, and the
// request in flight must go with it.
TEST_F(Connectivity, AStoppedFetchCancelsItsRequest) {
    http->NeverAnswer(kHost + "/slow");
    struct Owner : engine::Component {};
    auto& owner = engine::GameObject::Create("Owner").AddComponent<Owner>();
    RequestServerInfo request;
    engine::StartRoutine(&owner, request.RequestInfoFromWeb(kHost + "/slow", -1));
    Frames(2);
    EXPECT_EQ(http->InFlight(), 1);
    engine::GameObject::Destroy(&owner.gameObject());
    Frames(2);
    EXPECT_EQ(http->InFlight(), 0);
}

TEST_F(Connectivity, ProbeFollowsEachResultOneAtATimeTenRealSecondsApart) {
    // The delay of 3 keeps the first probe unanswered through the three frames below, so the state
    // before any result can be seen.
    http->Respond(kProbeUrl, FakeReply::Status(200, "", 3));
    engine::GameObject::Create("InternetChecker").AddComponent<InternetChecker>();
    // With game time stopped, a wait counted in scaled time would never end and no second probe
    // would go out.
    engine::Time::SetTimeScale(0.f);  // the wait is real time
    engine::LogCapture log;
    Frames(3);
    EXPECT_FALSE(InternetChecker::IsConnected) << "false until the first probe completes";
    EXPECT_EQ(http->InFlight(), 1);
    Frames(2);
    EXPECT_TRUE(InternetChecker::IsConnected);
    EXPECT_TRUE(log.Contains("Internet connection is available."));
    EXPECT_EQ(http->Sent()[0].method, engine::HttpMethod::Head);
    EXPECT_EQ(http->Sent()[0].timeoutSeconds, 0);

    http->Fail(kProbeUrl, "Couldn't connect to server");
    // Just over the ten second wait, so each of these steps lets exactly one more probe through: 1
    // at the start and 2 later make the 3 counted at the end.
    Seconds(10.2);
    EXPECT_FALSE(InternetChecker::IsConnected);
    EXPECT_TRUE(log.Contains("<color=red>No internet connection available.</color>"));
    http->Respond(kProbeUrl, FakeReply::Status(200));
    Seconds(10.2);
    EXPECT_TRUE(InternetChecker::IsConnected);
    EXPECT_EQ(CountSent(kProbeUrl), 3);
}

// The next wait starts only after a probe has its result, so one without an answer holds back all
// later ones.
TEST_F(Connectivity, ASilentProbeKeepsTheLastResultAndNeverOverlaps) {
    http->Respond(kProbeUrl, FakeReply::Status(200));
    engine::GameObject::Create("InternetChecker").AddComponent<InternetChecker>();
    Frames(3);
    ASSERT_TRUE(InternetChecker::IsConnected);
    // Set after the first probe has succeeded, so there is a result of true to keep.
    http->NeverAnswer(kProbeUrl);
    // Sixty seconds would have room for several more probes; the count stays at 2 because the
    // second is still open.
    Seconds(60);
    EXPECT_EQ(CountSent(kProbeUrl), 2);
    EXPECT_TRUE(InternetChecker::IsConnected);
}

}  // namespace
