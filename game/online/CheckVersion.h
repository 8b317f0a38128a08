#pragma once
// Blocks an outdated build: when this build's number is below "CurrentVer", a pop-up that
// cannot be closed leads only to the store page. It forces its way over any other pop-up
// and the start-up screen.
#include <functional>
#include <string>

#include "game/online/DoSomethingWithVersion.h"

namespace pofo {

class CheckVersion : public DoSomethingWithVersion {
public:
    std::string bundleVer;    // scene data
    std::string androidLink;  // scene data: the store page

    // Opens an address with the platform's handler; logs by default. The address is scene
    // data, never outside input.
    static inline std::function<void(const std::string& url)> openUrl;

    std::string GetBundleVersion() const override { return bundleVer; }
    void OnVersionResult(VersionResult result, int remoteVersion) override;
    void GoToPlaystore();
};

}  // namespace pofo
