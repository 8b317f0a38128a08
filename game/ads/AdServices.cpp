/*
 * Sets up ads in two steps. StartAdsLaunch resets the engine's ads and passes on the desktop
 * timings and forced failures from the online settings. InstallAdServices only registers a
 * callback, which builds the ad manager, its loading panel and the house ad objects when it is
 * run, with the settings current at that time.
 */
#include "game/ads/AdServices.h"

#include "engine/ads/MobileAds.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsConsole.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/LoadingAdPanel.h"
#include "game/ads/RequestMyAds.h"
#include "game/ads/RequestMyIcons.h"
#include "game/online/OnlineServices.h"
#include "game/online/OnlineSettings.h"
#include "game/ui/localization/TextSetter.h"

using engine::GameObject;

namespace pofo {
namespace {

// Fills the banner's text and cancel button with bare objects that get no picture here, so both
// pointers are set even without a drawn panel.
void DressPlainly(LoadingAdBanner& banner) {
    banner.loadingText = &banner.gameObject().AddComponent<StoredText>();
    GameObject& cancel = GameObject::Create("CancelButton", &banner.gameObject().transform());
    cancel.SetActive(false);
    banner.cancelButton = &cancel;
}

void AddAdService(bool drawnPanel) {
    const OnlineSettings& s = OnlineSettings::Current();
    GameObject& object = GameObject::Create("AdsManagement");
    GameObject& panel = GameObject::Create("LoadingAdPanel", &object.transform());
    // Switched off before the banner is added, so that the component starts on an inactive object.
    panel.SetActive(false);
    auto& banner = panel.AddComponent<LoadingAdBanner>();
    if (drawnPanel) DressLoadingAdPanel(banner);
    else DressPlainly(banner);
    auto& ads = object.AddComponent<AdsManagement>();
    ads.appId = s.adsAppId;
    ads.interstitialId = s.interstitialId;
    ads.rewardedId = s.rewardedId;
    ads.loadingCanvas = &banner;

    GameObject& houseAds = GameObject::Create("HouseAds");
    houseAds.AddComponent<RequestMyIcons>();
    auto& cleaner = houseAds.AddComponent<RequestMyAds>();
    // With no running app, the folder keeps its default value.
    if (auto* app = engine::App::current()) cleaner.dataFolder = app->dataDir();
}

}  // namespace

void StartAdsLaunch() {
    const OnlineSettings& s = OnlineSettings::Current();
    // Comes before SetDesktopSettings, so nothing it clears can take the new settings along.
    engine::ads::MobileAds::Reset();
    engine::ads::DesktopAdSettings desktop;
    desktop.loadSeconds = s.adLoadSeconds;
    desktop.cardSeconds = s.adCardSeconds;
    desktop.failLoads = s.adsFailLoad;
    desktop.failShows = s.adsFailShow;
    engine::ads::MobileAds::SetDesktopSettings(desktop);
    RegisterAdsConsoleCommands();
}

void InstallAdServices(bool drawnPanel) {
    // The flag is captured by value because the callback may run after this function has returned.
    SetAdServices([drawnPanel] { AddAdService(drawnPanel); });
}

}  // namespace pofo
