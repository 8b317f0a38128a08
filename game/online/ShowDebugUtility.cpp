/*
 * Waits for the remote configuration and then decides whether to show the debug console. A console
 * that is already active, or a lack of connection after the first second, ends the routine early.
 */
#include "game/online/ShowDebugUtility.h"

#include <string>

#include "engine/core/Log.h"
#include "game/online/InternetChecker.h"
#include "game/online/RequestAdInfo.h"

using engine::Log;

namespace pofo {

void ShowDebugUtility::Start() { engine::StartRoutine(this, Run()); }

engine::Routine ShowDebugUtility::Run() {
    if (!debugConsole) {
        Log::Info("DEBUG CONSOLE DESTROYED");
        co_return;
    }
    if (debugConsole->activeSelf()) co_return;
    co_await engine::Wait::Seconds(1.f);
    if (!InternetChecker::IsConnected) {
        Log::Info("No internet connection");
        co_return;
    }
    co_await engine::Wait::Until([] { return RequestAdInfo::Ready(); });
    co_await engine::Wait::NextFrame();
    // The console may have been destroyed during the waits above, so the reference is tested again
    // before it is used.
    if (!debugConsole) {
        Log::Info("DEBUG CONSOLE DESTROYED");
        co_return;
    }
    std::string value;
    if (!RequestAdInfo::instance() || !RequestAdInfo::instance()->RequestValue("ShowDebugConsole-Android", value)) {
        Log::Info("No info about showing debug console");
    } else if (value == "1") {
        Log::Info("Showing debug console");
        debugConsole->SetActive(true);
    }
}

}  // namespace pofo
