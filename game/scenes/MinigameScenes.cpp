/*
 * Gives each game in the minigame registry a scene in the build list. The scenes share one frame,
 * services before the game's own builder and pop-ups after it, and differ only in id, name,
 * orientation and builder.
 */
#include "game/scenes/MinigameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/online/OnlineServices.h"
#include "game/scenes/SceneCommon.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"

namespace pofo {

void RegisterMinigameScenes() {
    for (const MinigameDefinition& game : MinigameRegistry::All()) {
        // Copied out for the lambda below, which runs at scene load, long after this loop has
        // moved on from the entry.
        auto build = game.build;
        const DesiredOrientation orientation = game.landscape ? DesiredOrientation::Landscape : DesiredOrientation::Portrait;
        // Optional, and run at registration, so it does not wait for the game to be opened. The
        // build function is called unchecked at load, so a definition must supply one.
        if (game.registerConsole) game.registerConsole();
        engine::SceneManager::RegisterAt(game.id, game.sceneName, [build, orientation](engine::Scene& scene) {
            const ShellContent& content = ShellContent::Current();
            engine::GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
            AddInterfaceServices(content, orientation);
            AddOnlineServices();
            build(scene);
            BuildPopUpCanvas(content);
            ConnectPopUps();
        });
    }
}

}  // namespace pofo
