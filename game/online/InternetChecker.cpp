#include "game/online/InternetChecker.h"

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/online/OnlineSettings.h"

namespace pofo {

void InternetChecker::Awake() { ClaimInstance(); }

void InternetChecker::Start() {
    if (isDuplicate()) return;
    engine::StartRoutine(this, ProbeLoop());
}

engine::Routine InternetChecker::ProbeLoop() {
    for (;;) {
        engine::HttpCallPtr call = engine::Http::Head(OnlineSettings::Current().probeUrl);
        // GCC 12 destroys a co_await operand's lambda captures twice: capture a plain pointer
        // and let the local keep the call alive.
        engine::HttpCall* probe = call.get();
        co_await engine::Wait::Until([probe] { return probe->IsDone(); });
        IsConnected = call->Response().ok;
        if (IsConnected) engine::Log::Info("Internet connection is available.");
        else engine::Log::Info("<color=red>No internet connection available.</color>");
        call.reset();
        co_await engine::Wait::Realtime(kProbeInterval);
    }
}

}  // namespace pofo
