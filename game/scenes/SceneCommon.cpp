#include "game/scenes/SceneCommon.h"

#include <memory>

#include "engine/ads/AdCard.h"
#include "game/ads/AdsManagement.h"
#include "game/online/Notices.h"
#include "game/ui/AdCardView.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

class PopUpNotices : public Notices {
public:
    void ShowPopUp(const NoticeParameters& n) override {
        PopUpManager* manager = PopUpManager::instance();
        if (!manager) return Notices::ShowPopUp(n);
        PopUpParameters p;
        p.title = n.title;
        p.message = n.message;
        p.buttonText = n.buttonText;
        p.sfxName = n.sfxName;
        p.buttonAction = n.buttonAction;
        p.closeButtonAction = n.closeButtonAction;
        p.closeOnOk = n.closeOnOk;
        p.showCloseButton = n.showCloseButton;
        p.okButtonIsAd = n.okButtonIsAd;
        p.forceChange = n.forceChange;
        manager->ShowPopUp(p);
    }
};

}  // namespace

void ConnectPopUps() {
    static const auto notices = std::make_shared<PopUpNotices>();
    Notices::Install(notices);
    PopUpManager::rewardedAds = [](PopUpManager::Action reward, PopUpManager::Action end) {
        AdsManagement::ShowRewardedAd(std::move(reward), std::move(end));
    };
    engine::ads::AdCard::onOpen = AdCardView::Attach;
}

}  // namespace pofo
