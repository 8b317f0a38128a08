/*
 * Puts static interface state, which would otherwise carry over into a restart within the same
 * process, back to its starting values.
 */
#include "game/ui/InterfaceLaunch.h"

#include "game/ui/CurrentLevelDisplay.h"
#include "game/ui/DragObject.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/UiConsole.h"

namespace pofo {

void StartInterfaceLaunch() {
    FakeLoadingScreen::ResetForLaunch();
    CurrentLevelDisplay::lastLv = -1;
    DragObject::allDragObjectsEnabled = true;
    RegisterUiConsoleCommands();
}

}  // namespace pofo
