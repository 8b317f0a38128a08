/*
 * Shows a rewarded ad for the window and passes on its outcome, holding the window through a Ref
 * because it may be gone when the ad calls back.
 */
#include "game/ads/AdPermissionWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/ads/AdsManagement.h"

namespace pofo {

void AdPermissionWindow::WatchRewardedVideo() {
    engine::Ref<AdPermissionWindow> self(this);
    AdsManagement::ShowRewardedAd(
        [self] {
            if (self) self->rewardVideoWatchedEvent.Invoke();
        },
        [self] {
            if (self) self->gameObject().SetActive(false);
        });
}

}  // namespace pofo
