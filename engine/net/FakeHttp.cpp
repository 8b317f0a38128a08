/*
 * Answers HTTP requests from replies scripted per URL, without a network. Send chooses the reply
 * at once and queues it; Pump, which has to be called repeatedly, counts down the delays, checks
 * timeouts and finishes the calls that are due. Delays are counted in pumps while timeouts follow
 * the clock, which SetClock can replace so that time is under the caller's control.
 */
#include "engine/net/FakeHttp.h"

#include <chrono>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/UrlPolicy.h"

namespace engine {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

HttpResponse toResponse(const FakeReply& reply, HttpMethod method) {
    HttpResponse r;
    // A scripted error stands for a failed transfer, so status, headers and body are not filled
    // in.
    if (!reply.error.empty()) {
        r.error = reply.error;
        return r;
    }
    r.status = reply.status;
    r.headers = reply.headers;
    if (method != HttpMethod::Head) r.body = reply.body;
    // Statuses 1 to 399 count as success, so 304 is ok while 404 fails with "HTTP 404".
    r.ok = reply.status > 0 && reply.status < 400;
    if (!r.ok) r.error = "HTTP " + std::to_string(reply.status);
    return r;
}

}  // namespace

FakeReply FakeReply::Status(int status, std::string body, int delayPumps) {
    FakeReply r;
    r.status = status;
    r.body = std::move(body);
    r.delayPumps = delayPumps;
    return r;
}

FakeHttp::FakeHttp() : now_(steadySeconds) {}

void FakeHttp::Respond(const std::string& url, FakeReply reply) {
    // The reply is kept in the handler and copied out for each request, so it answers any number
    // of them until it is replaced or forgotten.
    handlers_[url] = [reply = std::move(reply)](const HttpRequest&) { return reply; };
}

void FakeHttp::Handle(const std::string& url, Handler handler) { handlers_[url] = std::move(handler); }

void FakeHttp::NeverAnswer(const std::string& url) {
    FakeReply r;
    r.never = true;
    Respond(url, std::move(r));
}

void FakeHttp::Fail(const std::string& url, std::string error) {
    FakeReply r;
    r.error = std::move(error);
    Respond(url, std::move(r));
}

void FakeHttp::Forget(const std::string& url) { handlers_.erase(url); }

void FakeHttp::SetClock(std::function<double()> now) { now_ = now ? std::move(now) : steadySeconds; }

HttpCallPtr FakeHttp::Send(HttpRequest request, HttpCallback onDone) {
    auto call = std::make_shared<HttpCall>(std::move(request), std::move(onDone));
    const HttpRequest& req = call->Request();
    Pending p{call, {}, -1.0};
    // A refused URL is not recorded in sent_ and no handler runs, but the call is still queued so
    // that its failure arrives through Pump like other results.
    if (std::string why = CheckUrl(req.url); !why.empty()) {
        Log::Warning("HTTP " + std::string(MethodName(req.method)) + " not sent: " + why);
        p.reply.error = why;
        p.refused = true;
    } else {
        sent_.push_back(req);
        auto it = handlers_.find(req.url);
        if (it != handlers_.end()) {
            // The handler runs during Send, not at delivery, so replacing it later does not change
            // requests already queued.
            p.reply = it->second(req);
        } else {
            p.reply.error = "Couldn't connect to server (no fake reply for " + req.url + ")";
        }
        // Without a positive timeout the deadline stays at -1, which Pump reads as no limit.
        if (req.timeoutSeconds > 0) p.deadline = now_() + req.timeoutSeconds;
    }
    pending_.push_back(std::move(p));
    return call;
}

void FakeHttp::Pump() {
    // A callback that calls Pump again returns here, so deliveries do not nest.
    if (pumping_) return;
    pumping_ = true;
    const double now = now_();
    std::vector<std::pair<HttpCallPtr, HttpResponse>> finished;
    std::vector<Pending> still;
    for (Pending& p : pending_) {
        // Cancelled calls leave the queue without being finished here.
        if (p.call->Cancelled()) continue;
        ++p.pumps;
        const HttpRequest& req = p.call->Request();
        // The order decides ties: a refusal ignores delay and deadline, and a passed deadline
        // beats a reply that is due in the same pump.
        if (p.refused) {
            finished.emplace_back(p.call, toResponse(p.reply, req.method));
        } else if (p.deadline >= 0 && now >= p.deadline) {
            HttpResponse r;
            r.error = "Operation timed out after " + std::to_string(long(req.timeoutSeconds * 1000)) +
                      " milliseconds (fake)";
            finished.emplace_back(p.call, std::move(r));
        } else if (!p.reply.never && p.pumps > p.reply.delayPumps) {
            finished.emplace_back(p.call, toResponse(p.reply, req.method));
        } else {
            if (!p.reply.never && p.reply.error.empty()) {
                auto size = int64_t(p.reply.body.size());
                // Progress grows evenly with the pumps: 900 bytes with delayPumps 2 report 0, then
                // 300, and the third pump delivers. Multiplying before dividing keeps the integer
                // result from dropping to 0.
                SetProgress(*p.call, size * (p.pumps - 1) / (p.reply.delayPumps + 1), size);
            }
            still.push_back(std::move(p));
        }
    }
    // Must happen before the callbacks run; swapping afterwards would discard the requests they
    // send.
    pending_.swap(still);
    // Requests sent from inside the callbacks below land in pending_ and wait for the next Pump.
    for (auto& [call, response] : finished) Finish(*call, std::move(response));
    pumping_ = false;
}

}  // namespace engine
