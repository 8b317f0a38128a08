#include "game/scenes/HouseScene.h"

#include <memory>
#include <string>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/AiChatPrefab.h"
#include "game/companions/CompanionsInstall.h"
#include "game/art/PofoArt.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/goals/GoalsScreens.h"
#include "game/home/HomeScene.h"
#include "game/home/lab/HomeShops.h"
#include "game/online/OnlineServices.h"
#include "game/pet/NeedBar.h"
#include "game/pet/AppereanceChanger.h"
#include "game/pet/EvolutionPromoMode.h"
#include "game/pet/PetScreens.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/pet/PofoPrefab.h"
#include "game/ui/AutoRotate.h"
#include "game/home/hud/HouseHud.h"
#include "game/home/hud/HudPlugins.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"
#include "game/ui/SoundSource.h"
#include "game/ui/UiKit.h"
#include "game/event/SquidGameCardButton.h"
#include "game/minigames/framework/ArcadePanel.h"
#include "game/scenes/SceneCommon.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

void ApplyDrainSpeeds(PlayerStatusBars& bars) {
    auto table = engine::LoadNumberTable("house/needs.json");
    if (!table) return;
    auto set = [&](const char* key, float& field) {
        if (auto it = table->find(key); it != table->end()) field = float(it->second);
    };
    set("energyDecreaseSpeed", bars.energyDecreaseSpeed);
    set("cleanDecreaseSpeed", bars.cleanDecreaseSpeed);
    set("hungerDecreaseSpeed", bars.hungerDecreaseSpeed);
    set("healthDecreaseSpeed", bars.healthDecreaseSpeed);
    set("happinessDecreaseSpeed", bars.happinessDecreaseSpeed);
}

// The room and Pofo live in the world, seen by an orthographic camera that maps the
// portrait reference canvas at 100 canvas units per world unit (the world's origin is the
// canvas centre); the interface draws over them.
constexpr float kUnitsHigh = 19.2f, kUnitsWide = 10.8f;
// Pofo stands on the rug: its feet 330 canvas units above the bottom edge.
constexpr float kFloorY = 3.3f - kUnitsHigh / 2;

// The room's floor, walls and ceiling Pofo is thrown about in.
constexpr engine::Vec2 kRoomMin{-kUnitsWide / 2, kFloorY}, kRoomMax{kUnitsWide / 2, kUnitsHigh / 2};

void AddWorld() {
    // Pofo is about two thirds of a metre tall to the solver, and falls briskly.
    engine::Physics2D::SetUnitsPerMetre(10.f);
    engine::Physics2D::SetGravity({0, -60.f});
    GameObject& camera = GameObject::Create("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>().orthographicSize = kUnitsHigh / 2;
    GameObject& walls = GameObject::Create("RoomWalls");
    walls.AddComponent<engine::EdgeCollider2D>().SetPoints(
        {{kRoomMin.x, kRoomMin.y}, {kRoomMax.x, kRoomMin.y}, {kRoomMax.x, kRoomMax.y}, {kRoomMin.x, kRoomMax.y}}, true);
}

struct HousePet {
    PofoRig rig;
    PlayerExpiredMode* expired = nullptr;
};

HousePet AddPofo() {
    HousePet pet;
    pet.rig = BuildPofo({0, kFloorY + kPofoFeetBelowCentre, 0}, PofoShape::Circle);
    AddPofoBody(pet.rig, kRoomMin, kRoomMax);
    GameObject& expired = GameObject::Create("ExpiredMode");
    pet.expired = &expired.AddComponent<PlayerExpiredMode>();
    pet.expired->pofoBody = pet.rig.root;
    pet.expired->skibidiBody = pet.rig.skibidi;
    pet.expired->expiredPofo = BuildExpiredPofo;
    return pet;
}

// The play interface (under the house's own panels) ...
GameObject& AddPetPlayScreens(GameObject& canvas, GameObject& music) {
    GameObject& play = ui::Fill(canvas, "PlayMode").gameObject();
    BuildProfileCard(play);
    BuildSpeakButton(play);
    BuildVoicePanel(play, &music);
    return play;
}

// ... and the pet's overlays over everything: expired mode's panel, the evolution viewer
// (which hides the play interface while it shows) and, topmost, the first visit's naming.
void AddPetOverlays(GameObject& canvas, HousePet& pet, GameObject& play) {
    BuildExpiredPanel(canvas, *pet.expired);
    EvolutionPromoMode& evolution = BuildEvolutionViewer(canvas);
    evolution.normalPofo = pet.rig.look;
    evolution.playMode = &play;
    GameObject& forms = GameObject::Create("EvolvedForms", &pet.rig.root->transform());
    for (int i = 0; i < art::PofoEvolutionFormCount(); ++i) {
        GameObject& form = GameObject::Create("Form" + std::to_string(i), &forms.transform());
        auto& sr = form.AddComponent<engine::SpriteRenderer>();
        sr.drawing = Borrow(art::PofoEvolutionForm(i));
        sr.size = {kPofoSize, kPofoSize};
        sr.sortingOrder = 11;
        form.SetActive(false);
        evolution.evolvedPofos.push_back(&form);
    }
    BuildNamingPanel(canvas);
}

PlayerStatusBars& AddStatusBars(GameObject& canvas) {
    GameObject& barsObject = engine::ui::CreateUiObject("StatusBars", canvas).gameObject();
    auto& bars = barsObject.AddComponent<PlayerStatusBars>();
    ApplyDrainSpeeds(bars);
    NeedBar** slots[] = {&bars.energyBar, &bars.cleanBar, &bars.hungerBar, &bars.healthBar, &bars.happinessBar};
    const char* names[] = {"Energy", "Clean", "Hunger", "Health", "Happiness"};
    NeedBar* made[5];
    for (int i = 0; i < 5; ++i)
        made[i] = *slots[i] = &engine::ui::CreateUiObject(names[i], barsObject).gameObject().AddComponent<NeedBar>();
    DressStatusBars(barsObject, made);
    return bars;
}

GameObject& AddMusic(const ShellContent& content) {
    GameObject& music = GameObject::Create("Music");
    auto& song = music.AddComponent<SoundSource>();
    song.clip = SoundSource::Clip(content.music);
    song.loop = true;
    song.playOnEnable = true;
    song.outputGroup = "Music";
    song.volume = 0.7f;
    // Switched on when the start-up screen closes.
    music.SetActive(false);
    return music;
}

}  // namespace

void BuildHouseScene(engine::Scene&) {
    const ShellContent& content = ShellContent::Current();
    GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
    AddInterfaceServices(content, DesiredOrientation::Portrait);
    AddOnlineServices();

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::ui::Canvas>().rectTransform();  // now, so that children lay out inside it
    AddWorld();
    HousePet pet = AddPofo();
    GameObject& bars = AddStatusBars(canvas).gameObject();
    HideWhenExpired(bars);
    GameObject& music = AddMusic(content);
    GameObject& play = AddPetPlayScreens(canvas, music);
    BuildHouseHud(canvas, content, OnlineHudPlugins());
    BuildArcadeButton(canvas);
    BuildGoalsButtons(canvas);
    BuildShopButtons(canvas);
    BuildSquidGameCard(canvas);
    // No games or goals for an expired pet.
    for (const char* entry : {"Arcade", "GoalsButtons", "ShopButtons"})
        if (engine::Transform* t = canvas.transform().Find(entry)) HideWhenExpired(t->gameObject());
    BuildAiChat(canvas);
    AddPetOverlays(canvas, pet, play);
    // The rooms, the camera modes, the map and the care tools (the room drawings too).
    BuildHome(canvas, {pet.rig.root, pet.rig.look, pet.rig.materials});
    HostShopsInRooms(canvas);
    InstallCompanions(canvas);

    BuildPopUpCanvas(content);
    ConnectPopUps();
    AddVoiceModelLoader();
    BuildLoadingScreen(content, &music);
}

}  // namespace pofo
