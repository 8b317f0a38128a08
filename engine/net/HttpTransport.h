#pragma once
// What sends requests: the curl client in the game, the in-memory fake in tests. Main thread
// only; nothing completes outside Pump.
#include <memory>
#include <string>

#include "engine/net/HttpCall.h"

namespace engine {

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    // Starts a request; never blocks and never calls `onDone` before the next Pump. A request
    // the transport refuses (bad address, plain http to a non-loopback host) also completes
    // on the next Pump, with the reason in its error text.
    virtual HttpCallPtr Send(HttpRequest request, HttpCallback onDone = {}) = 0;
    // Moves transfers along and runs the callbacks of the requests that finished. Once per
    // frame. A nested call from inside a callback does nothing.
    virtual void Pump() = 0;
    // Requests started and not yet let go of by Pump.
    virtual int InFlight() const = 0;

protected:
    static void SetProgress(HttpCall& call, int64_t received, int64_t total);
    // Makes the response final and runs the callback (unless cancelled). A callback that
    // throws is logged and swallowed.
    static void Finish(HttpCall& call, HttpResponse response);
    // Makes the call final with `error` without running its callback (transport shutting down).
    static void Abandon(HttpCall& call, std::string error);
};

}  // namespace engine
