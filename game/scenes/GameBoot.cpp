#include "game/scenes/GameBoot.h"

#include "engine/app/App.h"
#include "engine/app/PrefCommands.h"
#include "engine/core/SceneManager.h"
#include "game/ai/AiConsole.h"
#include "game/ai/PiperServer.h"
#include "game/core/CoreConsole.h"
#include "game/core/EconomySystem.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/core/PofoLevel.h"
#include "game/online/OnlineServices.h"
#include "game/pet/PetConsole.h"
#include "game/ui/InterfaceLaunch.h"
#include "game/scenes/HouseScene.h"

namespace pofo {

void BootGame(engine::App&) {
    InvariantCultureEverywhere::Apply();
    // Process-wide statics start clean on every launch (a restart is a new launch).
    EconomySystem::ResetSlots();
    PofoLevel::hasDisplayUpdated = true;
    StartInterfaceLaunch();
    StartOnlineLaunch();
    PiperServer::ResetForLaunch();

    engine::SceneManager::ClearBuildList();
    engine::SceneManager::Register("House", BuildHouseScene);

    engine::RegisterPrefCommands();
    RegisterCoreConsoleCommands();
    RegisterPetConsoleCommands();
    RegisterAiConsoleCommands();
    engine::SceneManager::LoadSceneImmediate(0);
}

}  // namespace pofo
