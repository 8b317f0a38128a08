/*
 * Turns an outdated version result into a forced pop-up whose button leads to the store page;
 * equal or newer builds pass without a notice.
 */
#include "game/online/CheckVersion.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/online/Notices.h"

namespace pofo {

void CheckVersion::OnVersionResult(VersionResult result, int) {
    if (result != VersionResult::LessThanInternet) return;
    engine::Log::Info("Version mismatch, installed version is less than the one in the server.");
    NoticeParameters p;
    p.title = "VERSION ANTIGUA!";
    p.message = "Por favor actualiza la aplicación para poder seguir jugando.";
    p.buttonText = "Actualizar";
    p.sfxName = "Forbidden";
    // The pop-up may outlive this component, so its action holds a Ref and does nothing once the
    // component is gone.
    engine::Ref<CheckVersion> self(this);
    p.buttonAction = [self] {
        if (self) self->GoToPlaystore();
    };
    p.closeOnOk = false;
    p.showCloseButton = false;
    p.forceChange = true;
    Notices::Current().ShowPopUp(p);
}

void CheckVersion::GoToPlaystore() {
    if (openUrl) openUrl(androidLink);
    else engine::Log::Info("Open the store page: " + androidLink);
}

}  // namespace pofo
