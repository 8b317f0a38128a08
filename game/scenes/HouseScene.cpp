#include "game/scenes/HouseScene.h"

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "game/core/InvariantCultureEverywhere.h"
#include "game/online/OnlineServices.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {
namespace {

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

}  // namespace

void BuildHouseScene(engine::Scene&) {
    using engine::GameObject;
    GameObject::Create("InvariantCulture").AddComponent<InvariantCultureEverywhere>();
    AddOnlineServices();
    auto& canvas = GameObject::Create("Canvas");
    auto& barsObject = GameObject::Create("StatusBars", &canvas.transform());
    auto& bars = barsObject.AddComponent<PlayerStatusBars>();
    ApplyDrainSpeeds(bars);
    NeedBar** slots[] = {&bars.energyBar, &bars.cleanBar, &bars.hungerBar, &bars.healthBar, &bars.happinessBar};
    const char* names[] = {"Energy", "Clean", "Hunger", "Health", "Happiness"};
    for (int i = 0; i < 5; ++i)
        *slots[i] = &GameObject::Create(names[i], &barsObject.transform()).AddComponent<NeedBar>();
    GameObject::Create("Pofo");
}

}  // namespace pofo
