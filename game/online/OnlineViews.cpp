#include "game/online/OnlineViews.h"

#include "engine/core/GameObject.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/PofoCodeAsk.h"
#include "game/ui/localization/TextSetter.h"

using engine::GameObject;

namespace pofo {
namespace {

std::shared_ptr<OnlineViews>& InstalledViews() {
    static std::shared_ptr<OnlineViews> views;
    return views;
}

GameObject& Hidden(const char* name, GameObject& parent) {
    GameObject& g = GameObject::Create(name, &parent.transform());
    g.SetActive(false);
    return g;
}

}  // namespace

GameObject& OnlineViews::MakeDebugConsole(GameObject& parent) { return Hidden("DebugConsole", parent); }

void OnlineViews::DressNewsCheck(NewsCheckNewVer& news) {
    news.notification = &Hidden("NewsBadge", news.gameObject());
    news.openNewsButton = &Hidden("OpenNewsButton", news.gameObject());
}

void OnlineViews::DressCodeAsk(PofoCodeAsk& ask) { ask.pofoCodePanel = &Hidden("PofoCodePanel", ask.gameObject()); }

// The reference is good only until the next Install, which may destroy the views it points to.
OnlineViews& OnlineViews::Current() {
    static OnlineViews standIns;
    return InstalledViews() ? *InstalledViews() : standIns;
}

void OnlineViews::Install(std::shared_ptr<OnlineViews> views) { InstalledViews() = std::move(views); }

}  // namespace pofo
