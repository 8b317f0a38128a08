/*
 * Starts or stops shakes on the main camera from the console and reports the result. The handler
 * acts first and reads the shake afterwards, so the line it returns describes the state after the
 * command.
 */
#include "engine/app/ShakeCommands.h"

#include "engine/automation/Console.h"
#include "engine/render/CameraShake.h"

namespace engine {
namespace {

std::string Shake(const Console::Args& a) {
    CameraShake* shake = CameraShake::OnMainCamera();
    // Checked before the arguments, so even a bare `shake` is an error in a scene without a
    // camera.
    if (!shake) throw ConsoleError("the scene has no camera");
    if (a.size() > 1) throw ConsoleError("usage: shake [explosion|light|stop]");
    if (a.size() == 1) {
        if (a[0] == "explosion")
            shake->ShakeOnce(ShakeSettings::Explosion());
        else if (a[0] == "light")
            shake->ShakeOnce(ShakeSettings::Light());
        else if (a[0] == "stop")
            shake->StopAll();
        else
            throw ConsoleError("usage: shake [explosion|light|stop]");
    }
    // StopAll may leave shakes running while they fade, so active can still be above zero right
    // after `shake stop`.
    return "active=" + std::to_string(shake->activeCount()) + " x=" + FormatFixed(shake->positionOffset().x, 3) +
           " y=" + FormatFixed(shake->positionOffset().y, 3) + " roll=" + FormatFixed(shake->rotationOffset(), 2);
}

}  // namespace

void RegisterShakeCommands() { Console::Register("shake", "[explosion|light|stop]", Shake); }

}  // namespace engine
