#pragma once
// In-memory transport for game tests: canned replies per URL, answered inside Pump after an
// optional number of pumps, or never. Applies the same address policy and time limits as the
// real client, so a test sees the failures the game would see.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

struct FakeReply {
    int status = 200;
    std::string body;  // dropped for HEAD
    HttpHeaders headers;
    std::string error;   // non-empty: the transfer fails with this text and no status
    int delayPumps = 0;  // answered on Pump number delayPumps + 1 after Send
    bool never = false;  // no answer at all; only the request's time limit or Cancel ends it

    static FakeReply Status(int status, std::string body = {}, int delayPumps = 0);
};

class FakeHttp final : public HttpTransport {
public:
    using Handler = std::function<FakeReply(const HttpRequest&)>;

    FakeHttp();

    // Replies for requests to exactly `url` (any method); a later call for the same URL
    // replaces the earlier one. A URL with no reply fails as if nothing listened there.
    void Respond(const std::string& url, FakeReply reply);
    void Handle(const std::string& url, Handler handler);  // reply computed per request
    void NeverAnswer(const std::string& url);
    void Fail(const std::string& url, std::string error);
    void Forget(const std::string& url);

    // Seconds on the clock that time limits are measured by; real steady time by default.
    // Headless game tests pass the fast-forwarded real-time clock.
    void SetClock(std::function<double()> now);

    // Every request that passed the address policy, in the order sent.
    const std::vector<HttpRequest>& Sent() const { return sent_; }

    HttpCallPtr Send(HttpRequest request, HttpCallback onDone = {}) override;
    void Pump() override;
    int InFlight() const override { return int(pending_.size()); }

private:
    struct Pending {
        HttpCallPtr call;
        FakeReply reply;
        double deadline;  // < 0: none
        int pumps = 0;
        bool refused = false;
    };

    std::map<std::string, Handler> handlers_;
    std::function<double()> now_;
    std::vector<HttpRequest> sent_;
    std::vector<Pending> pending_;
    bool pumping_ = false;
};

}  // namespace engine
