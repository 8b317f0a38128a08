/*
 * Builds the clothing shop and puts it in the build list. The builder runs when the scene loads:
 * services come first, then the camera and canvas, then the HUD, the wardrobe and the way home,
 * and last the map transition and the pop-ups.
 */
#include "game/scenes/ClothingShopScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/home/HomeScene.h"
#include "game/home/MapTransition.h"
#include "game/home/wardrobe/WardrobeScreen.h"
#include "game/online/OnlineServices.h"
#include "game/ui/AutoRotate.h"
#include "game/home/hud/HouseHud.h"
#include "game/home/hud/HudPlugins.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"
#include "game/ui/UiKit.h"
#include "game/scenes/SceneCommon.h"
#include "game/scenes/SiteScenes.h"

namespace pofo {
namespace {

void BuildClothingShopScene(engine::Scene&) {
    const ShellContent& content = ShellContent::Current();
    engine::GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
    AddInterfaceServices(content, DesiredOrientation::Portrait);
    // Has to come before the HUD is built, because OnlineHudPlugins looks up the news check and
    // code logic that this adds.
    AddOnlineServices();
    engine::GameObject::Create("MainCamera").AddComponent<engine::Camera>();
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    // Asking for the rect transform now gives the canvas its layout before children are placed in
    // it.
    canvas.AddComponent<engine::ui::Canvas>().rectTransform();
    ui::SolidImage(ui::Fill(canvas, "Backdrop").gameObject(), engine::Color::Hex(0xB9A6FF), false);
    BuildHouseHud(canvas, content, OnlineHudPlugins());
    BuildWardrobeScreen(canvas, true);
    engine::ui::RectTransform& home = ui::Place(canvas, "Casa", {0.5f, 0}, {0.5f, 0}, {0, 40}, {420, 130});
    // Home the way the map's trips go: under the clouds.
    ui::ArtButton(home.gameObject(), ui::colors::Green, "Casa", 60.f).onClick.AddListener([] {
        // The flag is static, so it outlives this scene; it is set before the load so that it
        // already holds when scene 0, the house, opens.
        MapTransition::startTransition = true;
        engine::SceneManager::LoadScene(0);
    });
    BuildMapTransition(canvas);
    BuildPopUpCanvas(content);
    ConnectPopUps();
}

}  // namespace

// The shop's index is held in two constants, one used here and one by the site scenes. Should they
// drift apart, the build stops instead of the map leading to a different scene.
static_assert(kClothingShopScene == kClothingShopBuildIndex, "the map's clothing shop is this scene");

// Call it after the build list is cleared and before RegisterSiteScenes, which adds a coming-soon
// scene under this name if it finds none.
void RegisterClothingShopScene() {
    engine::SceneManager::RegisterAt(kClothingShopScene, "ClothingShop", BuildClothingShopScene);
}

}  // namespace pofo
