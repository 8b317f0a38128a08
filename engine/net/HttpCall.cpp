/*
 * Holds one request's state and brings it to its final state once: by Cancel from the requester,
 * or by Finish or Abandon from the transport. Whichever comes first sets done_, and later ones
 * return without changing anything. Finish runs the callback; the other two drop it.
 */
#include "engine/net/HttpCall.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/HttpTransport.h"

namespace engine {

HttpCall::HttpCall(HttpRequest request, HttpCallback onDone)
    : request_(std::move(request)), onDone_(std::move(onDone)) {}

float HttpCall::Progress() const {
    if (done_ && response_.ok) return 1.f;
    if (total_ <= 0) return 0.f;
    // 300 of 400 bytes gives 0.75; a count past the total is capped at 1.
    float p = float(double(received_) / double(total_));
    return p > 1.f ? 1.f : p;
}

void HttpCall::Cancel() {
    if (done_) return;
    cancelled_ = true;
    done_ = true;
    onDone_ = nullptr;
    response_ = HttpResponse{};
    response_.error = "cancelled";
}

void HttpTransport::SetProgress(HttpCall& call, int64_t received, int64_t total) {
    call.received_ = received;
    call.total_ = total;
}

void HttpTransport::Abandon(HttpCall& call, std::string error) {
    if (call.done_) return;
    call.done_ = true;
    call.onDone_ = nullptr;
    call.response_ = HttpResponse{};
    call.response_.error = std::move(error);
}

void HttpTransport::Finish(HttpCall& call, HttpResponse response) {
    if (call.done_) return;  // cancelled meanwhile
    call.done_ = true;
    if (response.ok) {
        call.received_ = int64_t(response.body.size());
        // A body of unknown length has total_ at -1; 500 received bytes then end as 500 of 500.
        if (call.total_ < call.received_) call.total_ = call.received_;
    }
    call.response_ = std::move(response);
    // Moved out first, so the callback and what it captured are released when this function
    // returns, even if the requester keeps the call.
    HttpCallback onDone = std::move(call.onDone_);
    call.onDone_ = nullptr;
    if (!onDone) return;
    try {
        onDone(call.response_);
    } catch (const std::exception& e) {
        Log::Error(std::string("HTTP callback for ") + call.request_.url + " threw: " + e.what());
    } catch (...) {
        Log::Error("HTTP callback for " + call.request_.url + " threw");
    }
}

}  // namespace engine
