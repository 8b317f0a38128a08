#pragma once
// A window that offers an ad for a reward; what the reward is, is wired in scene data.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace pofo {

class AdPermissionWindow : public engine::Component {
public:
    engine::Event<> rewardVideoWatchedEvent;  // scene-bound

    // On reward raises rewardVideoWatchedEvent; on end hides the window.
    void WatchRewardedVideo();
};

}  // namespace pofo
