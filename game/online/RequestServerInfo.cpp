#include "game/online/RequestServerInfo.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace pofo {
namespace {

// Cancels the request when the awaiting routine is stopped before it completes.
struct CancelUnlessDone {
    engine::HttpCallPtr call;
    ~CancelUnlessDone() {
        if (call && !call->IsDone()) call->Cancel();
    }
};

}  // namespace

engine::Routine RequestServerInfo::RequestInfoFromWeb(std::string uri, int timeout) {
    success = false;
    CancelUnlessDone guard{engine::Http::Get(uri, timeout > 0 ? double(timeout) : 0.0)};
    engine::HttpCall* call = guard.call.get();
    // A plain pointer: GCC 12 destroys a co_await operand's lambda captures twice.
    co_await engine::Wait::Until([call] { return call->IsDone(); });
    const engine::HttpResponse& r = call->Response();
    if (r.ok) {
        data = r.body;
        success = true;
    } else {
        engine::Log::Warning("Request to " + uri + " failed: " + r.error);
    }
}

}  // namespace pofo
