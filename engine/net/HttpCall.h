#pragma once
// Handle of one request in flight. The transport and any requester share it: a requester that
// drops its handle does not stop the request (fire-and-forget analytics still logs its answer),
// and a requester that goes away while the request runs calls Cancel first so that its
// callback, which may point at it, never runs.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpTypes.h"

namespace engine {

class HttpCall;
using HttpCallPtr = std::shared_ptr<HttpCall>;
// Runs inside the transport's Pump, on the main thread, once per request (never after Cancel).
using HttpCallback = std::function<void(const HttpResponse&)>;

class HttpCall {
public:
    explicit HttpCall(HttpRequest request, HttpCallback onDone = {});
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    const HttpRequest& Request() const { return request_; }

    // Poll predicate for routines: true once the response is final (also after Cancel).
    bool IsDone() const { return done_; }
    // The result; meaningful once IsDone().
    const HttpResponse& Response() const { return response_; }

    // Download progress as the transfer goes. Total is -1 while the size is unknown.
    int64_t BytesReceived() const { return received_; }
    int64_t BytesTotal() const { return total_; }
    // 0..1; 0 while the total is unknown, 1 once done with success.
    float Progress() const;

    // Drops the callback and ends the request with the error "cancelled"; the transport lets
    // go of it on its next Pump. No effect once done.
    void Cancel();
    bool Cancelled() const { return cancelled_; }

private:
    friend class HttpTransport;

    HttpRequest request_;
    HttpCallback onDone_;
    HttpResponse response_;
    int64_t received_ = 0;
    int64_t total_ = -1;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace engine
