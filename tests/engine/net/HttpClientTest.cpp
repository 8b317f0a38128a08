// The curl client against an in-process server on 127.0.0.1.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalServer.h"

using namespace engine;
using nettest::PumpUntilDone;

namespace {

// Gives each test its own server on a free port and its own client. Route handlers run on the
// server's threads, while client callbacks run on the test thread inside Pump, so only state used
// by the handlers needs the mutex.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = local.server;
        // Returns the X-Pofo request header as X-Echo, which lets one request check headers in
        // both directions.
        s.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Echo", req.get_header_value("X-Pofo"));
            res.set_content("hello body", "text/plain");
        });
        // Sends back the body and content type it received, so a test can compare them with what
        // it sent.
        s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Content-Type", req.get_header_value("Content-Type"));
            res.set_content(req.body, "text/plain");
        });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        // Holds the request open until TearDown sets `release`, or for 5 seconds at most. The cap
        // keeps a handler thread from blocking the server's shutdown indefinitely.
        s.Get("/never", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            // The predicate covers spurious wakeups and also the case where `release` was set
            // before the handler began to wait.
            released.wait_for(lock, std::chrono::seconds(5), [this] { return release; });
            res.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Sends 256 KiB in pieces of at most 16 KiB with a 5 ms pause after each, at least 16
            // pieces and about 80 ms. That is long enough for a loop pumping every millisecond to
            // catch the transfer half done.
            res.set_content_provider(kBigSize, "application/octet-stream",
                                     [](size_t offset, size_t length, httplib::DataSink& sink) {
                                         // The letter depends on the offset, so a piece that is
                                         // lost or out of place can change the text and not just
                                         // its length.
                                         std::string chunk(std::min<size_t>(length, 16 * 1024), char('a' + offset % 26));
                                         sink.write(chunk.data(), chunk.size());
                                         std::this_thread::sleep_for(std::chrono::milliseconds(5));
                                         return true;
                                     });
        });
        local.Start();
        // A failed bind leaves no positive port, and the tests would then build useless addresses.
        ASSERT_GT(local.port, 0);
    }
    void TearDown() override {
        {
            // The flag changes under the lock, so a handler between testing it and going to sleep
            // cannot miss the wakeup. This has to happen before the members are destroyed, because
            // stopping the server waits for a handler that is still blocked.
            std::lock_guard lock(mutex);
            release = true;
        }
        released.notify_all();
    }

    static constexpr size_t kBigSize = 256 * 1024;
    // Destroyed bottom-up: the client first, so the server is not left waiting on its
    // kept-alive connections when it stops.
    std::mutex mutex;
    // Declared ahead of the server, and so destroyed after it, because the /never handler uses the
    // mutex, this condition and the flag through `this`.
    std::condition_variable released;
    bool release = false;
    nettest::LocalServer<> local;
    HttpClient client;
};

TEST_F(HttpClientTest, GetSendsHeadersAndReturnsStatusHeadersBody) {
    HttpRequest req;
    req.url = local.Url("/hello");
    req.headers = {{"X-Pofo", "mascota"}};
    int calls = 0;
    auto call = client.Send(req, [&](const HttpResponse& r) {
        ++calls;
        EXPECT_TRUE(r.ok);
    });
    // The request counts as in flight as soon as Send returns, before the first Pump.
    EXPECT_EQ(client.InFlight(), 1);
    ASSERT_TRUE(PumpUntilDone(client, call));
    const HttpResponse& r = call->Response();
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello body");
    EXPECT_TRUE(r.error.empty());
    ASSERT_NE(r.Header("x-echo"), nullptr);
    // The server sent this header as X-Echo. The differently cased lookups must find the same
    // entry.
    EXPECT_EQ(*r.Header("X-ECHO"), "mascota");
    ASSERT_NE(r.Header("Content-Type"), nullptr);
    EXPECT_EQ(*r.Header("Content-Type"), "text/plain");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, HeadGetsStatusAndHeadersWithoutBody) {
    HttpRequest req;
    req.method = HttpMethod::Head;
    req.url = local.Url("/hello");
    auto call = client.Send(req);
    ASSERT_TRUE(PumpUntilDone(client, call));
    EXPECT_TRUE(call->Response().ok) << call->Response().error;
    EXPECT_EQ(call->Response().status, 200);
    EXPECT_EQ(call->Response().body, "");
    ASSERT_NE(call->Response().Header("Content-Length"), nullptr);
    // "hello body" is 10 bytes. The length describes what a GET would return, although no body
    // comes with the reply to HEAD.
    EXPECT_EQ(*call->Response().Header("Content-Length"), "10");
}

TEST_F(HttpClientTest, PostSendsBodyAndContentType) {
    // Past 1 KiB, where curl would otherwise wait for a 100 Continue.
    std::string body = "{\"playerID\":\"" + std::string(3000, 'f') + "\"}";
    HttpRequest req;
    req.method = HttpMethod::Post;
    req.url = local.Url("/echo");
    req.headers = {{"Content-Type", "application/json"}};
    req.body = body;
    auto call = client.Send(req);
    ASSERT_TRUE(PumpUntilDone(client, call, 3));
    EXPECT_TRUE(call->Response().ok) << call->Response().error;
    // The text is 13 + 3000 + 2 = 3015 bytes, and the echo must return all of it unchanged.
    EXPECT_EQ(call->Response().body, body);
    EXPECT_EQ(*call->Response().Header("X-Content-Type"), "application/json");
}

// The exchange itself succeeded, so status and body are filled in even though ok is false. The
// error text carries the status code.
TEST_F(HttpClientTest, ErrorStatusIsAFailureThatKeepsTheBody) {
    auto call = client.Send(HttpRequest::Get(local.Url("/missing")));
    ASSERT_TRUE(PumpUntilDone(client, call));
    const HttpResponse& r = call->Response();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "no such thing");
    EXPECT_NE(r.error.find("404"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, TimeLimitEndsARequestTheServerNeverAnswers) {
    HttpRequest req;
    req.url = local.Url("/never");
    req.timeoutSeconds = 0.3;
    auto start = std::chrono::steady_clock::now();
    auto call = client.Send(req);
    // The 4 second wait is shorter than the 5 seconds the route can block, so the call can finish
    // in time only through its own 0.3 s limit.
    ASSERT_TRUE(PumpUntilDone(client, call, 4));
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(call->Response().ok);
    EXPECT_EQ(call->Response().status, 0);
    EXPECT_NE(call->Response().error.find("timed out"), std::string::npos) << call->Response().error;
    // The lower bound leaves some slack for timer precision. The upper bound shows that the client
    // did not wait for the late answer.
    EXPECT_GE(took, 0.25);
    EXPECT_LT(took, 3.0);
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, ProgressRisesToTheAnnouncedTotal) {
    auto call = client.Send(HttpRequest::Get(local.Url("/big")));
    std::vector<int64_t> seen;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool sawPartial = false;
    // Pumps by hand, not through PumpUntilDone, because the counters have to be sampled after each
    // Pump.
    while (!call->IsDone() && std::chrono::steady_clock::now() < deadline) {
        client.Pump();
        seen.push_back(call->BytesReceived());
        if (call->BytesReceived() > 0 && call->BytesReceived() < int64_t(kBigSize)) {
            // Records that a partial state was seen at all. Without it the checks in this branch
            // could be skipped and the test would still pass.
            sawPartial = true;
            EXPECT_EQ(call->BytesTotal(), int64_t(kBigSize));
            EXPECT_GT(call->Progress(), 0.f);
            EXPECT_LT(call->Progress(), 1.f);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(call->IsDone());
    EXPECT_TRUE(call->Response().ok) << call->Response().error;
    EXPECT_EQ(call->Response().body.size(), kBigSize);
    EXPECT_EQ(call->Response().body.substr(16 * 1024, 1), "e");  // second chunk: 'a' + 16384 % 26
    EXPECT_TRUE(sawPartial);
    // Received bytes may stand still between pumps but must not go backwards.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(call->BytesReceived(), int64_t(kBigSize));
    EXPECT_FLOAT_EQ(call->Progress(), 1.f);
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePumpAndNeverAfterCancel) {
    int done = 0;
    auto call = client.Send(HttpRequest::Get(local.Url("/hello")), [&](const HttpResponse&) { ++done; });
    // This is ample time for a local answer, yet without a Pump neither the callback nor the done
    // state may change.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(call->IsDone());
    ASSERT_TRUE(PumpUntilDone(client, call));
    EXPECT_EQ(done, 1);

    int cancelled = 0;
    auto slow = client.Send(HttpRequest::Get(local.Url("/never")), [&](const HttpResponse&) { ++cancelled; });
    client.Pump();
    // Cancel takes effect at once: the call is done with its error set before the next Pump, and
    // that Pump must not run the callback.
    slow->Cancel();
    EXPECT_TRUE(slow->IsDone());
    EXPECT_EQ(slow->Response().error, "cancelled");
    client.Pump();
    EXPECT_EQ(client.InFlight(), 0);
    EXPECT_EQ(cancelled, 0);
}

TEST_F(HttpClientTest, DroppedHandleStillCompletesAndCallbacksMaySendMore) {
    std::vector<std::string> bodies;
    HttpCallPtr second;
    // The returned handle is discarded, so the client itself has to keep the request alive until
    // its callback has run.
    client.Send(HttpRequest::Get(local.Url("/hello")), [&](const HttpResponse& r) {
        bodies.push_back(r.body);
        // A follow-up sent from inside Pump starts on a later Pump.
        second = client.Send(HttpRequest::Get(local.Url("/missing")),
                             [&](const HttpResponse& r2) { bodies.push_back(std::to_string(r2.status)); });
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits on the collected bodies because there is no handle for the first call, and `second`
    // stays null until the first callback runs.
    while (bodies.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        client.Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello body", "404"}));
    EXPECT_EQ(client.InFlight(), 0);
}

TEST_F(HttpClientTest, RefusedAddressesFailOnTheNextPumpWithoutBeingSent) {
    struct Case {
        const char* url;
        const char* errorPart;
    };
    const Case cases[] = {
        {"http://example.com/probe", "plain http"},
        {"http://127.0.0.1.example.com/", "plain http"},
        {"http://localhost@example.com/", "plain http"},
        {"http://10.0.0.1/", "plain http"},
        {"ftp://127.0.0.1/file", "unsupported scheme"},
        {"file:///etc/passwd", "unsupported scheme"},
        {"no address at all", "malformed"},
    };
    for (const Case& c : cases) {
        int done = 0;
        auto call = client.Send(HttpRequest::Get(c.url), [&](const HttpResponse&) { ++done; });
        // A refusal is not reported from within Send. The call first counts as in flight, and a
        // single Pump then delivers the error and the callback, the same path other failures take.
        EXPECT_FALSE(call->IsDone()) << c.url;
        EXPECT_EQ(client.InFlight(), 1);
        client.Pump();
        EXPECT_TRUE(call->IsDone()) << c.url;
        EXPECT_EQ(done, 1) << c.url;
        EXPECT_FALSE(call->Response().ok) << c.url;
        EXPECT_EQ(call->Response().status, 0) << c.url;
        EXPECT_NE(call->Response().error.find(c.errorPart), std::string::npos) << c.url << ": " << call->Response().error;
        EXPECT_EQ(client.InFlight(), 0);
    }
}

TEST_F(HttpClientTest, HeaderWithLineBreakIsRefused) {
    HttpRequest req;
    req.url = local.Url("/hello");
    // The CR LF would end this header and start a second one on the wire, so the whole request is
    // refused.
    req.headers = {{"X-Pofo", "a\r\nX-Injected: 1"}};
    auto call = client.Send(req);
    client.Pump();
    ASSERT_TRUE(call->IsDone());
    EXPECT_FALSE(call->Response().ok);
    EXPECT_NE(call->Response().error.find("invalid request header"), std::string::npos);
}

// https to loopback is an allowed address, so the failure comes from the connection attempt
// itself. It shows as status 0 with an error text.
TEST(HttpClientNoServer, HttpsToAClosedLoopbackPortFailsCleanly) {
    HttpClient client;
    int port = nettest::UnusedPort();
    ASSERT_GT(port, 0);
    auto call = client.Send(HttpRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/x"));
    ASSERT_TRUE(PumpUntilDone(client, call, 5));
    EXPECT_FALSE(call->Response().ok);
    EXPECT_EQ(call->Response().status, 0);
    EXPECT_FALSE(call->Response().error.empty());
}

TEST(HttpClientNoServer, ShutdownEndsRequestsWithoutRunningCallbacks) {
    int port = nettest::UnusedPort();
    HttpCallPtr call;
    int done = 0;
    {
        // The inner scope destroys the client while the request is pending and never pumped. The
        // handle outlives it and must hold a final state, with the callback left unrun.
        HttpClient client;
        call = client.Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"),
                           [&](const HttpResponse&) { ++done; });
    }
    EXPECT_TRUE(call->IsDone());
    EXPECT_EQ(call->Response().error, "client shut down");
    EXPECT_EQ(done, 0);
}

}  // namespace
