/*
 * Connects the online logic to its on-screen side. InstallOnlineScreens registers a set of views
 * that makes a real debug console but leaves the news and code parts empty, and gives the version
 * check its way of opening a page. The lookups at the end find those two parts by object name, so
 * the names must match the ones used when the services are created.
 */
#include "game/online/OnlineScreens.h"

#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "game/online/CheckVersion.h"
#include "game/online/InGameDebugConsole.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/OnlineViews.h"
#include "game/online/PofoCodeAsk.h"

namespace pofo {
namespace {

class DrawnOnlineViews : public OnlineViews {
public:
    engine::GameObject& MakeDebugConsole(engine::GameObject& parent) override {
        return InGameDebugConsole::Create(parent);
    }
    // Drawn on the house canvas, which is built after the services.
    void DressNewsCheck(NewsCheckNewVer&) override {}
    void DressCodeAsk(PofoCodeAsk&) override {}
};

template <class T>
T* SceneComponent(const char* object) {
    engine::GameObject* g = engine::GameObject::Find(object);
    return g ? g->GetComponent<T>() : nullptr;
}

// Having no current app counts as headless too, so code run without one logs the address and opens
// nothing.
bool Headless() {
    engine::App* app = engine::App::current();
    return !app || app->options().headless;
}

}  // namespace

void InstallOnlineScreens() {
    static const auto views = std::make_shared<DrawnOnlineViews>();
    OnlineViews::Install(views);
    // A headless run never starts a browser; the address is logged instead.
    CheckVersion::openUrl = [](const std::string& url) {
        if (Headless()) engine::Log::Info("Open the store page: " + url);
        else if (!engine::UrlOpener::Open(url)) engine::Log::Warning("The store page could not be opened: " + url);
    };
}

NewsCheckNewVer* SceneNewsCheck() { return SceneComponent<NewsCheckNewVer>("NewsCheck"); }
PofoCodeAsk* SceneCodeAsk() { return SceneComponent<PofoCodeAsk>("PofoCodeAsk"); }

}  // namespace pofo
