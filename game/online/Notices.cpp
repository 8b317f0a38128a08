/*
 * Holds the installed pop-up handler and falls back to a logging one. The simple notices fill a
 * NoticeParameters and go through the virtual ShowPopUp, so an installed handler receives them
 * too.
 */
#include "game/online/Notices.h"

#include "engine/core/Log.h"

namespace pofo {
namespace {

// A function-local static exists from its first use, so Install works even during static
// initialisation.
std::shared_ptr<Notices>& InstalledNotices() {
    static std::shared_ptr<Notices> notices;
    return notices;
}

}  // namespace

// The logging default never runs the button actions.
void Notices::ShowPopUp(const NoticeParameters& p) {
    engine::Log::Info("Pop-up: " + p.title + " | " + p.message + " | [" + p.buttonText + "]" +
                      (p.forceChange ? " (forced)" : ""));
}

void Notices::ShowSimplePopUp(const std::string& title, const std::string& message, const std::string& buttonText,
                              const std::string& sfxName, bool forceChange) {
    NoticeParameters p;
    p.title = title;
    p.message = message;
    p.buttonText = buttonText;
    p.sfxName = sfxName;
    p.closeOnOk = true;
    p.forceChange = forceChange;
    ShowPopUp(p);
}

void Notices::ShowNotInternetPopUp() {
    ShowSimplePopUp("ERROR DE CONEXIÓN!", "No tienes conexión a internet!", "Ok", "Forbidden", false);
}

// Use the reference at once: Install can destroy the object behind it.
Notices& Notices::Current() {
    static Notices fallback;
    return InstalledNotices() ? *InstalledNotices() : fallback;
}

void Notices::Install(std::shared_ptr<Notices> notices) { InstalledNotices() = std::move(notices); }

}  // namespace pofo
