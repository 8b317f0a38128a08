#include "game/scenes/HouseScene.h"

#include <memory>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ai/AiChatPrefab.h"
#include "game/art/PofoArt.h"
#include "game/art/RoomArt.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/goals/GoalsScreens.h"
#include "game/online/OnlineServices.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/HouseHud.h"
#include "game/ui/LoadingScreenPrefab.h"
#include "game/ui/PofoIdle.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/ShellServices.h"
#include "game/ui/SoundSource.h"
#include "game/ui/UiKit.h"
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

// Pofo stands on the rug: three stacked layers so that blinking redraws only the eyes.
void AddPofo(GameObject& canvas) {
    RectTransform& pofo = ui::Place(canvas, "Pofo", {0.5f, 0}, {0.5f, 50.f / 512.f}, {0, 330}, {660, 660});
    engine::ui::Image* eyes = nullptr;
    const engine::Drawing* layers[] = {&art::PofoBody(), &art::PofoEyes(), &art::PofoMouth()};
    const char* names[] = {"Body", "Eyes", "Mouth"};
    for (int i = 0; i < 3; ++i) {
        RectTransform& layer = ui::Fill(pofo.gameObject(), names[i]);
        auto& image = ui::ArtImage(layer.gameObject(), *layers[i], i == 0);
        image.material().SetFloat(art::kMouthShape, float(art::MouthShape::Smile));
        if (i == 1) eyes = &image;
    }
    pofo.gameObject().AddComponent<PofoIdle>().eyes = eyes;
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
    RectTransform& room = ui::Fill(canvas, "Room");
    ui::ArtImage(room.gameObject(), art::RoomBackground());
    AddPofo(canvas);
    AddStatusBars(canvas);
    BuildHouseHud(canvas, content);
    BuildArcadeButton(canvas);
    BuildGoalsButtons(canvas);
    BuildAiChat(canvas);

    GameObject& music = AddMusic(content);
    BuildPopUpCanvas(content);
    ConnectPopUps();
    AddVoiceModelLoader();
    BuildLoadingScreen(content, &music);
}

}  // namespace pofo
