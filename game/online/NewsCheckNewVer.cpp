/*
 * Compares the stored news version with the remote one and either opens the news, shows the badge
 * or hides it. Opening the news is what stores the new version.
 */
#include "game/online/NewsCheckNewVer.h"

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"

using engine::Log;
using engine::Prefs;

namespace pofo {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Without a stored version this is -1, so a remote 0 already counts as news.
std::string NewsCheckNewVer::GetBundleVersion() const { return std::to_string(Prefs::GetInt("NewsVersion", -1)); }

void NewsCheckNewVer::OnVersionResult(VersionResult result, int) {
    if (result != VersionResult::LessThanInternet) {
        Log::Info("News version is up to date");
        SetShown(notification, false);
        return;
    }
    Log::Info("There's a new version for news");
    if (Prefs::HasKey("playerName")) {
        Log::Info("Is a player who updated, so display news");
        OpenNews();
    } else {
        Log::Info("Is a new player, so do not display news");
        SetShown(notification, true);
    }
}

void NewsCheckNewVer::OpenNews() {
    SetShown(notification, false);
    SetShown(openNewsButton, true);
    // An inactive component cannot run the routine; the window is shown but the version is not
    // stored.
    if (!isActiveAndEnabled()) return;
    // Asks for the number again; if that fails, the news counts as unseen at the next check.
    engine::StartRoutine(this, RequestVersion([](VersionResult, int remote) { Prefs::SetInt("NewsVersion", remote); }));
}

}  // namespace pofo
