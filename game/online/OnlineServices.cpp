/*
 * Builds the online part of a scene as named objects with a component each, and resets the state
 * that outlives scenes. A launch calls StartOnlineLaunch first, then may set an ad hook, then runs
 * AddOnlineServices while a scene is built. Addresses and version data are copied from
 * OnlineSettings into the components that need them.
 */
#include "game/online/OnlineServices.h"

#include <utility>

#include "engine/core/GameObject.h"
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

// Empty means no ad service. AddOnlineServices tests for that, since calling an empty
// std::function throws.
std::function<void()>& AdServices() {
    static std::function<void()> add;
    return add;
}

// Process-wide state that must start clean at each launch (a restart is a new launch).
void ResetForLaunch() {
    InternetChecker::IsConnected = false;
    LocalizationSystem::Reset();
    // This drops the hook as well, so one set before StartOnlineLaunch is lost.
    AdServices() = nullptr;
}

void AddSceneParts(const OnlineSettings& s) {
    auto& version = GameObject::Create("VersionCheck").AddComponent<CheckVersion>();
    version.bundleVer = s.bundleVer;
    version.androidLink = s.androidLink;

    OnlineViews& views = OnlineViews::Current();
    views.DressNewsCheck(GameObject::Create("NewsCheck").AddComponent<NewsCheckNewVer>());

    GameObject& debug = GameObject::Create("DebugUtility");
    debug.AddComponent<ShowDebugUtility>().debugConsole = &views.MakeDebugConsole(debug);

    views.DressCodeAsk(GameObject::Create("PofoCodeAsk").AddComponent<PofoCodeAsk>());
}

}  // namespace

void SetAdServices(std::function<void()> add) { AdServices() = std::move(add); }

void StartOnlineLaunch() {
    ResetForLaunch();
    RegisterOnlineConsoleCommands();
    RegisterLocalizationConsoleCommands();
}

void AddOnlineServices() {
    const OnlineSettings& s = OnlineSettings::Current();

    GameObject::Create("InternetChecker").AddComponent<InternetChecker>();
    GameObject::Create("OrveniAnalytics").AddComponent<OrveniAnalytics>();
    GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
    // The first pair of parentheses fetches the stored function and the second runs it, which
    // places the ads between the configuration and the codes.
    if (AdServices()) AdServices()();
    GameObject::Create("RequestCodes").AddComponent<RequestCodes>().codesUrl = s.codesUrl;
    AddSceneParts(s);
}

}  // namespace pofo
