#pragma once
// Shows the news once per new "CurrentVer": players who had the game before the update
// (the pet has a name) get them opened at once, new players only see the badge. The last
// version seen is kept in "NewsVersion".
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/online/DoSomethingWithVersion.h"

namespace pofo {

class NewsCheckNewVer : public DoSomethingWithVersion {
public:
    engine::Ref<engine::GameObject> notification;    // the badge
    engine::Ref<engine::GameObject> openNewsButton;  // what opens the news

    std::string GetBundleVersion() const override;
    void OnVersionResult(VersionResult result, int remoteVersion) override;
    void OpenNews();
};

}  // namespace pofo
