// The in-memory transport game tests rely on, and the Http door switched over to it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"

using namespace engine;

namespace {

// Runs each test against its own FakeHttp, driven by a hand-moved clock. Pumping alone lets no
// time pass.
class FakeHttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda reads the member at each call, so adding to `now` is all a test does to
        // advance time.
        fake.SetClock([this] { return now; });
    }
    FakeHttp fake;
    double now = 100.0;
};

TEST_F(FakeHttpTest, CannedReplyArrivesAfterItsDelayWithRisingProgress) {
    FakeReply reply;
    reply.body = "TestAds-Android,1\nCurrentVer,42\n";
    reply.headers = {{"Content-Type", "text/csv"}};
    // A delay of 3 means three pumps that leave the call open and a fourth that completes it.
    reply.delayPumps = 3;
    fake.Respond("http://127.0.0.1:8787/Pofo/AdData.csv", reply);

    int done = 0;
    auto call = fake.Send(HttpRequest::Get("http://127.0.0.1:8787/Pofo/AdData.csv"),
                          [&](const HttpResponse&) { ++done; });
    // Starts below zero so that a first progress of 0 still passes the not-decreasing check.
    float last = -1.f;
    for (int i = 0; i < 3; ++i) {
        fake.Pump();
        EXPECT_FALSE(call->IsDone()) << "pump " << i;
        // The total is known from the first pump on, before the body has been delivered.
        EXPECT_EQ(call->BytesTotal(), int64_t(reply.body.size()));
        EXPECT_GE(call->Progress(), last);
        last = call->Progress();
    }
    EXPECT_GT(last, 0.f);
    EXPECT_EQ(fake.InFlight(), 1);
    fake.Pump();
    ASSERT_TRUE(call->IsDone());
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(call->Response().ok);
    EXPECT_EQ(call->Response().status, 200);
    EXPECT_EQ(call->Response().body, reply.body);
    // The lookup uses lower case on purpose: header names match regardless of case.
    EXPECT_EQ(*call->Response().Header("content-type"), "text/csv");
    EXPECT_EQ(fake.InFlight(), 0);
}

// Covers how each kind of reply maps to the response fields. A 404 counts as a failure but keeps
// its status and body, whereas a request that got no HTTP answer at all has status 0 and only an
// error text.
TEST_F(FakeHttpTest, OutcomesByReplyKind) {
    fake.Respond("https://h/ok", FakeReply::Status(200, "body"));
    fake.Respond("https://h/404", FakeReply::Status(404, "not here"));
    fake.Fail("https://h/down", "Could not resolve host: h");
    struct Case {
        HttpMethod method;
        const char* url;
        bool ok;
        int status;
        const char* body;
        const char* error;
    };
    const Case cases[] = {
        {HttpMethod::Get, "https://h/ok", true, 200, "body", ""},
        {HttpMethod::Head, "https://h/ok", true, 200, "", ""},
        {HttpMethod::Get, "https://h/404", false, 404, "not here", "HTTP 404"},
        {HttpMethod::Get, "https://h/down", false, 0, "", "Could not resolve host: h"},
        {HttpMethod::Get, "https://h/unknown", false, 0, "", "Couldn't connect to server (no fake reply for https://h/unknown)"},
        {HttpMethod::Get, "http://h/ok", false, 0, "", "refused plain http to non-loopback host h (use https): http://h/ok"},
    };
    for (const Case& c : cases) {
        HttpRequest req = HttpRequest::Get(c.url);
        // HttpRequest::Get builds the request for each row and the method is then replaced, so the
        // HEAD row hits the same canned reply as GET but gets no body.
        req.method = c.method;
        auto call = fake.Send(req);
        fake.Pump();
        ASSERT_TRUE(call->IsDone()) << c.url;
        const HttpResponse& r = call->Response();
        EXPECT_EQ(r.ok, c.ok) << c.url;
        EXPECT_EQ(r.status, c.status) << c.url;
        EXPECT_EQ(r.body, c.body) << c.url;
        EXPECT_EQ(r.error, c.error) << c.url;
    }
    // The refused plain-http request never counts as sent.
    ASSERT_EQ(fake.Sent().size(), 5u);
    // An address without a canned reply still counts as sent. It is the last entry because the
    // refused row came after it.
    EXPECT_EQ(fake.Sent().back().url, "https://h/unknown");
}

TEST_F(FakeHttpTest, NeverAnsweringEndsOnlyByTimeLimitOrCancel) {
    fake.NeverAnswer("https://geo.example/");
    // Two calls go to the same silent address, one with a limit of 5 seconds and one without, so
    // only the limit can explain their different ends.
    HttpRequest limited = HttpRequest::Get("https://geo.example/", 5);
    auto timed = fake.Send(limited);
    auto open = fake.Send(HttpRequest::Get("https://geo.example/"));

    // A hundred pumps at a standing clock must not use up the limit. It is the clock that counts:
    // 4.9 s leaves the call open and another 0.1 s ends it.
    for (int i = 0; i < 100; ++i) fake.Pump();
    now += 4.9;
    fake.Pump();
    EXPECT_FALSE(timed->IsDone());
    now += 0.1;
    fake.Pump();
    ASSERT_TRUE(timed->IsDone());
    EXPECT_FALSE(timed->Response().ok);
    EXPECT_NE(timed->Response().error.find("timed out"), std::string::npos);

    // Without a limit, even a thousand more seconds do not end the call, so only Cancel takes it
    // out of flight.
    now += 1000;
    fake.Pump();
    EXPECT_FALSE(open->IsDone());
    EXPECT_EQ(fake.InFlight(), 1);
    open->Cancel();
    fake.Pump();
    EXPECT_EQ(fake.InFlight(), 0);
}

TEST_F(FakeHttpTest, HandlerSeesThePostedRequest) {
    std::string seenBody;
    fake.Handle("http://127.0.0.1:8787/Interact/Welcome", [&](const HttpRequest& req) {
        seenBody = req.body;
        const std::string* type = FindHeader(req.headers, "Content-Type");
        // The status depends on the header the handler received. A missing or different type gives
        // 415, so the 200 checked below also proves that the header arrived.
        return FakeReply::Status(type && *type == "application/json" ? 200 : 415, "{\"stored\":1}");
    });
    auto call = fake.Send(HttpRequest::Post("http://127.0.0.1:8787/Interact/Welcome", "{\"playerID\":\"ab\"}",
                                            {{"Content-Type", "application/json"}}));
    fake.Pump();
    EXPECT_EQ(call->Response().status, 200);
    EXPECT_EQ(seenBody, "{\"playerID\":\"ab\"}");
    ASSERT_EQ(fake.Sent().size(), 1u);
    EXPECT_EQ(fake.Sent()[0].method, HttpMethod::Post);
}

// Http keeps one transport for the whole process. The fake installed here is shared with the test,
// which can therefore inspect what the door sent through it.
TEST(HttpDoor, UsesTheInstalledTransport) {
    auto fake = std::make_shared<FakeHttp>();
    fake->Respond("http://127.0.0.1:8787/probe", FakeReply::Status(200, ""));
    Http::SetTransport(fake);
    bool connected = false;
    auto call = Http::Head("http://127.0.0.1:8787/probe", 0, [&](const HttpResponse& r) { connected = r.ok; });
    // This call has no callback, so its completion shows only in the in-flight count falling to 0.
    auto post = Http::Post("http://127.0.0.1:8787/Interact/Welcome", "{}", {{"Content-Type", "application/json"}});
    EXPECT_EQ(Http::InFlight(), 2);
    Http::Pump();
    EXPECT_TRUE(connected);
    EXPECT_EQ(Http::InFlight(), 0);
    ASSERT_EQ(fake->Sent().size(), 2u);
    EXPECT_EQ(fake->Sent()[0].method, HttpMethod::Head);
    EXPECT_EQ(fake->Sent()[1].body, "{}");
    // Takes the fake out again, so that later tests in the process do not send through it.
    Http::SetTransport(nullptr);
    EXPECT_EQ(Http::InFlight(), 0);
}

}  // namespace
