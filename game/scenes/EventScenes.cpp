/*
 * Adds the event's scene to the build list and registers its console commands. The commands are
 * registered at once, while the scene's builder waits until the scene loads and then sets up
 * services, the event's own content and the pop-ups, in that order.
 */
#include "game/scenes/EventScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/event/EventScene.h"
#include "game/online/OnlineServices.h"
#include "game/scenes/SceneCommon.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"

namespace pofo {

// Past the minigame ids (0..28) with room for more.
constexpr int kEventBuildIndex = 40;

void RegisterEventScene() {
    RegisterEventConsoleCommands();
    engine::SceneManager::RegisterAt(kEventBuildIndex, kEventSceneName, [](engine::Scene&) {
        // Fetched inside the builder, so the scene uses the content that is current when it opens,
        // not when it was registered.
        const ShellContent& content = ShellContent::Current();
        engine::GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
        AddInterfaceServices(content, DesiredOrientation::Portrait);
        AddOnlineServices();
        BuildSquidGamesScene();
        BuildPopUpCanvas(content);
        ConnectPopUps();
    });
}

}  // namespace pofo
