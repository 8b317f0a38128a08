/*
 * Connects features that are kept apart: notices to pop-ups, ad requests to the ad service, and
 * the news and code logic to the HUD. ConnectPopUps fills static hooks and is called again by each
 * scene's builder. OnlineHudPlugins instead gathers callbacks around the components of the current
 * scene, so its result belongs to that scene's HUD.
 */
#include "game/scenes/SceneCommon.h"

#include <memory>

#include "engine/ads/AdCard.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/ads/AdCardView.h"
#include "game/ads/AdsManagement.h"
#include "game/home/hud/HudPlugins.h"
#include "game/online/CodePanel.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/NewsScreen.h"
#include "game/online/Notices.h"
#include "game/online/OnlineScreens.h"
#include "game/online/OnlineSettings.h"
#include "game/online/PofoCodeAsk.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

// Copies a notice field by field into the pop-up's parameters, so a field added to both structs
// reaches the pop-up only if it is copied here too.
class PopUpNotices : public Notices {
public:
    void ShowPopUp(const NoticeParameters& n) override {
        PopUpManager* manager = PopUpManager::instance();
        // The manager is looked up for each notice, so this object can serve scene after scene;
        // with none live, the base class handles the notice.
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
    // Made on the first call and reused, so later scenes install the same object; it keeps no
    // pointer into a scene.
    static const auto notices = std::make_shared<PopUpNotices>();
    Notices::Install(notices);
    PopUpManager::rewardedAds = [](PopUpManager::Action reward, PopUpManager::Action end) {
        AdsManagement::ShowRewardedAd(std::move(reward), std::move(end));
    };
    PopUpManager::energyPotion = [] { PlayerStatusBars::StaticIncreaseEnergy(1.f); };
    engine::ads::AdCard::onOpen = AdCardView::Attach;
}

HudPlugins OnlineHudPlugins() {
    HudPlugins plugins;
    // Either pointer may be null, and the callbacks below then skip that piece.
    NewsCheckNewVer* news = SceneNewsCheck();
    PofoCodeAsk* codes = SceneCodeAsk();
    // The builders run at once, while the HUD is built; only the codes button keeps its
    // component, so it holds it by a reference that clears when the component goes.
    plugins.buttons = [news](engine::GameObject& canvas) {
        if (news) BuildNewsButton(canvas, *news);
    };
    plugins.panels = [news, codes](engine::GameObject& canvas) {
        if (news) BuildNewsWindow(canvas, *news);
        if (codes) BuildCodePanel(canvas, *codes);
    };
    if (codes) {
        // The Ref matters because a press comes long after the HUD is built, when the component
        // may be gone.
        plugins.openCodes = [owner = engine::Ref<PofoCodeAsk>(codes)] {
            if (!owner) {
                engine::Log::Warning("No code panel in this scene");
                return false;
            }
            owner->OpenCodesMenu();
            // Answers whether the panel is really showing after the request: a missing or inactive
            // panel gives false, as a vanished owner does.
            return owner->pofoCodePanel && owner->pofoCodePanel->activeSelf();
        };
    }
    plugins.version = OnlineSettings::Current().bundleVer;
    return plugins;
}

}  // namespace pofo
