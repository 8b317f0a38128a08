#include "game/ui/InterfaceLaunch.h"

#include "game/ui/CurrentLevelDisplay.h"
#include "game/ui/DragObject.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/UiConsole.h"
#include "game/ui/VolumeController.h"

namespace pofo {

void StartInterfaceLaunchIfNew() {
    if (VolumeController::script()) return;
    FakeLoadingScreen::ResetForLaunch();
    CurrentLevelDisplay::lastLv = -1;
    DragObject::allDragObjectsEnabled = true;
    RegisterUiConsoleCommands();
}

}  // namespace pofo
