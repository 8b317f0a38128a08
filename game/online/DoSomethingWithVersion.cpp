/*
 * Runs the version check as a routine: wait, confirm the connection, wait for the remote
 * configuration, parse both numbers, compare. Each failed step ends the routine without calling
 * back.
 */
#include "game/online/DoSomethingWithVersion.h"

#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/online/InternetChecker.h"
#include "game/online/RequestAdInfo.h"

using engine::Log;

namespace pofo {

void DoSomethingWithVersion::Start() {
    engine::StartRoutine(this, RequestVersion([this](VersionResult r, int v) { OnVersionResult(r, v); }));
}

engine::Routine DoSomethingWithVersion::RequestVersion(Callback callback) {
    // The connection flag is false until the first probe succeeds, so this gives the probe time; a
    // slower one counts as offline.
    co_await engine::Wait::Seconds(1.f);
    if (!InternetChecker::IsConnected) {
        Log::Info("No internet connection");
        co_return;
    }
    // Has no time limit: the routine stays suspended until the configuration is ready.
    co_await engine::Wait::Until([] { return RequestAdInfo::Ready(); });
    std::string remoteText;
    if (!RequestAdInfo::instance()->RequestValue("CurrentVer", remoteText)) {
        Log::Info("No version info");
        co_return;
    }
    auto remote = Extensions::ToInt(remoteText);
    auto local = Extensions::ToInt(GetBundleVersion());
    if (!remote || !local) {
        Log::Warning("Version numbers are not integers: local '" + GetBundleVersion() + "', remote '" + remoteText + "'");
        co_return;
    }
    // Local 12 against remote 15 gives LessThanInternet.
    VersionResult result = *local < *remote   ? VersionResult::LessThanInternet
                           : *remote < *local ? VersionResult::GreaterThanInternet
                                              : VersionResult::EqualToInternet;
    if (callback) callback(result, *remote);
}

}  // namespace pofo
