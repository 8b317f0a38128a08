/*
 * Fills the clothing shop's place in the build list with a coming-soon screen when no scene of
 * that name is registered. It depends on call order: the shop's own registration has to run
 * earlier, or this one takes the place first.
 */
#include "game/scenes/SiteScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/home/HomeScene.h"
#include "game/online/OnlineServices.h"
#include "game/scenes/SceneCommon.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"

namespace pofo {

void RegisterSiteScenes() {
    // The clothing shop's own scene replaces this one once it is built.
    if (engine::SceneManager::BuildIndexOf("ClothingShop") >= 0) return;
    // Uses the shop's own name and index, so the map's trip there finds a scene either way.
    engine::SceneManager::RegisterAt(kClothingShopBuildIndex, "ClothingShop", [](engine::Scene&) {
        const ShellContent& content = ShellContent::Current();
        engine::GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
        AddInterfaceServices(content, DesiredOrientation::Portrait);
        AddOnlineServices();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        // Called for its effect, not its result: the canvas needs its rect transform before the
        // screen is built inside it.
        canvas.AddComponent<engine::ui::Canvas>().rectTransform();
        BuildSiteComingSoon(canvas, "Tienda de ropa");
        BuildPopUpCanvas(content);
        ConnectPopUps();
    });
}

}  // namespace pofo
