#include "game/online/OnlineServices.h"

#include "engine/ads/MobileAds.h"
#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsConsole.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/RequestMyAds.h"
#include "game/ads/RequestMyIcons.h"
#include "game/online/CheckVersion.h"
#include "game/online/InternetChecker.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/OnlineConsole.h"
#include "game/online/OnlineSettings.h"
#include "game/online/OnlineViews.h"
#include "game/online/OrveniAnalytics.h"
#include "game/online/PofoCodeAsk.h"
#include "game/online/RequestAdInfo.h"
#include "game/online/RequestCodes.h"
#include "game/online/ShowDebugUtility.h"
#include "game/ui/localization/LocalizationConsole.h"
#include "game/ui/localization/LocalizationSystem.h"

using engine::GameObject;

namespace pofo {
namespace {

// Process-wide state that must start clean at each launch (a restart is a new launch).
void ResetForLaunch(const OnlineSettings& s) {
    InternetChecker::IsConnected = false;
    LocalizationSystem::Reset();
    engine::ads::MobileAds::Reset();
    engine::ads::DesktopAdSettings desktop;
    desktop.loadSeconds = s.adLoadSeconds;
    desktop.cardSeconds = s.adCardSeconds;
    desktop.failLoads = s.adsFailLoad;
    desktop.failShows = s.adsFailShow;
    engine::ads::MobileAds::SetDesktopSettings(desktop);
}

void AddAdsService(const OnlineSettings& s) {
    GameObject& object = GameObject::Create("AdsManagement");
    GameObject& panel = GameObject::Create("LoadingAdPanel", &object.transform());
    panel.SetActive(false);
    auto& banner = panel.AddComponent<LoadingAdBanner>();
    OnlineViews::Current().DressLoadingAdBanner(banner);
    auto& ads = object.AddComponent<AdsManagement>();
    ads.appId = s.adsAppId;
    ads.interstitialId = s.interstitialId;
    ads.rewardedId = s.rewardedId;
    ads.loadingCanvas = &banner;
}

void AddSceneParts(const OnlineSettings& s) {
    auto& version = GameObject::Create("VersionCheck").AddComponent<CheckVersion>();
    version.bundleVer = s.bundleVer;
    version.androidLink = s.androidLink;

    OnlineViews& views = OnlineViews::Current();
    views.DressNewsCheck(GameObject::Create("NewsCheck").AddComponent<NewsCheckNewVer>());

    GameObject& debug = GameObject::Create("DebugUtility");
    debug.AddComponent<ShowDebugUtility>().debugConsole = &views.MakeDebugConsole(debug);

    GameObject& houseAds = GameObject::Create("HouseAds");
    houseAds.AddComponent<RequestMyIcons>();
    auto& cleaner = houseAds.AddComponent<RequestMyAds>();
    if (auto* app = engine::App::current()) cleaner.dataFolder = app->dataDir();

    views.DressCodeAsk(GameObject::Create("PofoCodeAsk").AddComponent<PofoCodeAsk>());
}

}  // namespace

void StartOnlineLaunch() {
    ResetForLaunch(OnlineSettings::Current());
    RegisterOnlineConsoleCommands();
    RegisterAdsConsoleCommands();
    RegisterLocalizationConsoleCommands();
}

void AddOnlineServices() {
    const OnlineSettings& s = OnlineSettings::Current();

    GameObject::Create("InternetChecker").AddComponent<InternetChecker>();
    GameObject::Create("OrveniAnalytics").AddComponent<OrveniAnalytics>();
    GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
    AddAdsService(s);
    GameObject::Create("RequestCodes").AddComponent<RequestCodes>().codesUrl = s.codesUrl;
    AddSceneParts(s);
}

}  // namespace pofo
