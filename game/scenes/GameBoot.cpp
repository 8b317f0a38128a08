#include "game/scenes/GameBoot.h"

#include "engine/app/App.h"
#include "engine/app/PrefCommands.h"
#include "engine/app/Presentation.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdServices.h"
#include "game/ai/AiConsole.h"
#include "game/ai/PiperServer.h"
#include "engine/physics/Physics2D.h"
#include "game/art/AppIcon.h"
#include "game/core/CoreConsole.h"
#include "game/core/EconomySystem.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/core/PofoLevel.h"
#include "game/goals/DailyRewardRoulette.h"
#include "game/goals/GoalsConsole.h"
#include "game/goals/JobManager.h"
#include "game/home/lab/HomeConsole.h"
#include "game/online/OnlineScreens.h"
#include "game/online/OnlineServices.h"
#include "game/home/HomeConsole.h"
#include "game/pet/PetConsole.h"
#include "game/ui/InterfaceLaunch.h"
#include "game/scenes/ClothingShopScene.h"
#include "game/scenes/EventScenes.h"
#include "game/scenes/HouseScene.h"
#include "game/scenes/MinigameScenes.h"
#include "game/scenes/SiteScenes.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/MinigameConsole.h"

namespace pofo {

void BootGame(engine::App&) {
    InvariantCultureEverywhere::Apply();
    // Headless runs have no window, so they skip drawing the icon.
    if (engine::Presentation::window()) engine::Presentation::SetWindowIcon(art::AppIcon(64));
    // Process-wide statics start clean on every launch (a restart is a new launch).
    EconomySystem::ResetSlots();
    PofoLevel::hasDisplayUpdated = true;
    DailyRewardRoulette::hasShownRouletteOnThisSession = false;
    StartInterfaceLaunch();
    StartOnlineLaunch();
    StartAdsLaunch();
    InstallOnlineScreens();  // the online services' drawn pieces, for every scene that adds them
    InstallAdServices(true);
    PiperServer::ResetForLaunch();
    JobManager::playJobMinigame = PlayMode::OpenMinigameAsJob;

    engine::SceneManager::ClearBuildList();
    engine::SceneManager::RegisterAt(0, "House", BuildHouseScene);
    RegisterMinigameScenes();
    RegisterClothingShopScene();  // before the sites, which fill in only what is missing
    RegisterSiteScenes();
    RegisterEventScene();

    engine::RegisterPrefCommands();
    engine::Physics2D::RegisterConsoleCommands();
    RegisterCoreConsoleCommands();
    RegisterPetConsoleCommands();
    RegisterHomeConsoleCommands();
    RegisterAiConsoleCommands();
    RegisterMinigameConsoleCommands();
    RegisterGoalsConsoleCommands();
    RegisterHomeShopConsoleCommands();
    engine::SceneManager::LoadSceneImmediate(0);
}

}  // namespace pofo
