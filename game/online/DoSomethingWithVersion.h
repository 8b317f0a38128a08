#pragma once
// Compares a local version number with the remote configuration's "CurrentVer" once, a
// second after start, and hands the result to the derived class. Offline, unloaded
// configuration, no "CurrentVer" or a number that does not parse: no result, no retry.
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/core/Component.h"

namespace pofo {

enum class VersionResult { LessThanInternet = 0, EqualToInternet = 1, GreaterThanInternet = 2 };

class DoSomethingWithVersion : public engine::Component {
public:
    using Callback = std::function<void(VersionResult result, int remoteVersion)>;

    virtual std::string GetBundleVersion() const = 0;
    virtual void OnVersionResult(VersionResult result, int remoteVersion) = 0;

    void Start() override;
    // Calls `callback` once, or never when no result is available.
    engine::Routine RequestVersion(Callback callback);
};

}  // namespace pofo
