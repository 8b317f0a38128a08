/*
 * Builds the home shop interface: entry buttons on the right of the canvas, the kitchen and
 * laboratory shops, the wardrobe screen and the potion show. Eating in the kitchen feeds hunger,
 * mission tracking and the special foods, while the laboratory passes its consumed value to
 * PotionEffects::PotionConsumed. BuildShopButtons has to run first, because HostShopsInRooms finds
 * the buttons by their path under ShopButtons and moves them into the rooms. Pofo should already
 * be in the scene by then, since dressing it and wiring the show both look it up by name.
 */
#include "game/home/lab/HomeShops.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/home/lab/DrugEffect.h"
#include "game/home/lab/PotionEffects.h"
#include "game/home/lab/PotionShowScreen.h"
#include "game/home/lab/SpecialFood.h"
#include "game/home/shop/ShopArt.h"
#include "game/home/wardrobe/WardrobeArt.h"
#include "game/home/wardrobe/WardrobeScreen.h"
#include "game/home/shop/ShopManagement.h"
#include "game/home/shop/ShopScreens.h"
#include "game/pet/FoodEatMissionListener.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Exact, case-sensitive match on the item name, so renaming one of these items in the catalogue
// silently drops its red label.
bool RedLabel(const std::string& name) {
    return name == "Veneno" || name == "Radioactivo" || name == "Cuadrado" || name == "Skibidi";
}

// White stands in when itemColor cannot be parsed, so a bad colour string still gives a picture.
engine::Drawing PotionOf(const StoreItemInfo& info) {
    const Color liquid = StoreItemInfo::StringToColor(info.itemColor).value_or(engine::colors::White);
    return art::PotionPicture(info.itemImageName, liquid, RedLabel(info.itemName));
}

// Rows are 150 apart and a button is 125 tall, which leaves a gap of 25: row 0 sits at y 0 and row
// 1 at -150.
void EntryButton(GameObject& column, const char* name, int row, Color color, const engine::Drawing& icon,
                 const char* caption, GameObject& canvas, const char* shopRoot) {
    RectTransform& rt = Place(column, name, {1, 1}, {1, 1}, {0, -row * 150.f}, {125, 125});
    auto& button = ArtButton(rt.gameObject(), color, "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon");
    glyph.Stretch(14, 22, 14, 8);
    ArtImage(glyph.gameObject(), icon).preserveAspect = true;
    LabelStyle style;
    style.size = 26.f;
    RectTransform& label = Place(rt.gameObject(), "Caption", {0.5f, 0}, {0.5f, 0.5f}, {0, -4}, {190, 44});
    Label(label.gameObject(), caption, style);
    // The listener outlives this call, so it keeps the canvas's address and the bare shopRoot
    // pointer. Pass a string that lives as long as the button; the callers use literals.
    GameObject* c = &canvas;
    button.onClick.AddListener([c, shopRoot] { ToggleShopCounter(*c, shopRoot); });
}

}  // namespace

void BuildShopButtons(GameObject& canvas) {
    // The entry buttons lie with the house's other buttons, under every screen built before.
    RectTransform& column = Place(canvas, "ShopButtons", {1, 1}, {1, 1}, {-30, -455}, {125, 430});
    // Taking the sibling index of GoalsButtons slots the column in at that depth. Without that
    // object the column stays where Place put it.
    if (engine::Transform* goals = canvas.transform().Find("GoalsButtons"))
        column.transform().SetSiblingIndex(goals->GetSiblingIndex());
    EntryButton(column.gameObject(), "KitchenButton", 0, Color::Hex(0xFFB86B), art::KitchenShopIcon(), "COCINA", canvas,
                "KitchenShop");
    EntryButton(column.gameObject(), "LabButton", 1, Color::Hex(0x8EE6B0), art::LabShopIcon(), "LABORATORIO", canvas,
                "LabShop");
    // Row 2 of the column (2 * 150 = 300), built by hand because its click shows a screen directly
    // and does not go through ToggleShopCounter.
    RectTransform& clothes = Place(column.gameObject(), "WardrobeButton", {1, 1}, {1, 1}, {0, -300.f}, {125, 125});
    ArtButton(clothes.gameObject(), Color::Hex(0xB9A6FF), "");
    RectTransform& glyph = Fill(clothes.gameObject(), "Icon");
    glyph.Stretch(14, 22, 14, 8);
    ArtImage(glyph.gameObject(), art::WearablePicture(ItemType::Shirt, 1)).preserveAspect = true;
    LabelStyle caption;
    caption.size = 26.f;
    Label(Place(clothes.gameObject(), "Caption", {0.5f, 0}, {0.5f, 0.5f}, {0, -4}, {190, 44}).gameObject(), "ROPERO",
          caption);

    // "KitchenShop" is the same string that KitchenButton hands to ToggleShopCounter, so change
    // both together. The same holds for "LabShop" below.
    ShopManagement& kitchen = BuildShopScreen(
        canvas, ShopCatalogue::Kitchen(),
        {"KitchenShop", "COCINA", "No tienes comida.\nCompra en la TIENDA.",
         [](const StoreItemInfo& info) { return art::FoodPicture(info.itemImageName); }});
    auto& meals = kitchen.gameObject().AddComponent<FoodEatMissionListener>();
    // The bars are looked up at each meal, not captured, so a meal eaten while there are none
    // simply raises no hunger.
    kitchen.onFoodConsumed.AddListener([](float n) {
        if (PlayerStatusBars* bars = PlayerStatusBars::instance) bars->IncreaseHunger(n);
    });
    kitchen.onFoodConsumed.AddListener([&meals](float n) { meals.CallMissionTracker(n); });
    kitchen.onFoodConsumed.AddListener(SpecialFood::ProcessSpecialFood);

    ShopManagement& lab = BuildShopScreen(canvas, ShopCatalogue::Laboratory(),
                                          {"LabShop", "LABORATORIO", "No tienes pociones.\nCompra en la TIENDA.", PotionOf});
    lab.onFoodConsumed.AddListener(PotionEffects::PotionConsumed);

    GameObject& wardrobe = BuildWardrobeScreen(canvas, false);
    // Attached only now because the wardrobe screen did not exist when its button was made.
    clothes.gameObject().GetComponent<engine::ui::Button>()->onClick.AddListener([&wardrobe] { wardrobe.SetActive(true); });
    if (GameObject* pofo = GameObject::Find("Pofo")) DressPofo(*pofo);

    GameObject::Create("ScreenEffects").AddComponent<DrugEffect>();
    BuildPotionShow(canvas);
}

}  // namespace pofo

namespace pofo {

// An entry whose button or room is missing is skipped and its button stays in the column. A second
// call moves nothing, as the buttons are no longer found under ShopButtons.
void HostShopsInRooms(GameObject& canvas) {
    // Right of the room, clear of its own controls: under the room tools above the chat
    // switch, or in the bedroom (whose light switch is there) between the chat switch and the
    // next-room arrow.
    struct Host {
        const char* button;
        const char* room;
        float y;
    } hosts[] = {
        {"ShopButtons/KitchenButton", "PlayMode/RoomUI/Room4", -762},   // Cocina
        {"ShopButtons/LabButton", "PlayMode/RoomUI/Room5", -762},       // Laboratorio
        {"ShopButtons/WardrobeButton", "PlayMode/RoomUI/Room2", -1112}, // Dormitorio
    };
    for (auto [button, room, y] : hosts) {
        engine::Transform* b = canvas.transform().Find(button);
        engine::Transform* r = canvas.transform().Find(room);
        if (!b || !r) continue;
        RectTransform& spot = Place(r->gameObject(), "ShopEntry", {1, 1}, {1, 1}, {-40, y}, {125, 125});
        // The button still carries its offset from the column, for example -150 for the
        // laboratory, so the position is zeroed next to make it sit exactly on its spot.
        b->SetParent(&spot.transform(), false);
        if (auto* rt = RectTransform::Of(b->gameObject())) {
            rt->SetAnchoredPosition({0, 0});
        }
    }
}

}  // namespace pofo
