/*
 * Turns the entries of house/furniture.json into furniture in the rooms and builds the screen on
 * which the player browses, buys and equips it. The loader checks an entry step by step and
 * creates no object until those checks have passed, so a refused piece leaves nothing behind in
 * its room. What survives becomes a CustomizableFurniture with one child per variant, listed in
 * the CustomFurnitureRoom under that room's marker. The screen part creates labels and buttons,
 * hands pointers to them to one EditFurniture component and routes the clicks back to it. The room
 * markers must exist first, because the pieces are parented to them.
 */
#include "game/home/FurnitureScreen.h"

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/CustomizableFurniture.h"
#include "game/home/EditFurniture.h"
#include "game/home/HomeIcons.h"
#include "game/home/HouseFurnitureArt.h"
#include "game/pet/AppereanceChanger.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Anything but an array of three numbers, a JSON null included, gives (0, 0, -7). A piece without
// camPos relies on this: its caller passes null as the default and so gets that camera position.
engine::Vec3 Vec(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number()) return {0, 0, -7};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

}  // namespace

void PlaceFurniturePieces(const std::vector<GameObject*>& rooms) {
    std::ifstream in(engine::ContentDir() / "house/furniture.json");
    // The false argument turns parse exceptions off: broken JSON comes back as a discarded value
    // and an unopened file as null. Neither is an object, so both end in the refusal below.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!j.is_object() || !j.contains("pieces") || !j["pieces"].is_array()) {
        engine::Log::Error("house/furniture.json: needs an object with a \"pieces\" list; no customizable furniture");
        return;
    }
    for (const auto& p : j["pieces"]) {
        // The order of the tests matters: p is const, and reading a key from a const json object
        // requires that the key exists, so contains() has to come first in each pair.
        bool shape = p.is_object() && p.contains("room") && p["room"].is_number_integer() && p.contains("name") && p["name"].is_string() &&
                     p.contains("variants") && p["variants"].is_array();
        // A malformed entry gets room -1 and reads nothing further. With nine rooms, 8 passes the
        // range check and 9 is refused, which keeps the index into rooms valid below.
        int room = shape ? p["room"].get<int>() : -1;
        if (!shape || room < 0 || room >= int(rooms.size())) {
            engine::Log::Error("house/furniture.json: a piece needs a room (0..8), a name and a variants list; refused: " + p.dump());
            continue;
        }
        std::vector<std::string> variants;
        // Accepted variants keep their order from the file, and that order later becomes the
        // picture number.
        for (const auto& v : p["variants"])
            if (v.is_string() && FurnitureInfo::Parse(v.get<std::string>())) variants.push_back(v.get<std::string>());
            else if (!v.is_string()) engine::Log::Error("house/furniture.json: a variant is a text \"name,price,level\"; refused: " + v.dump());
        if (variants.empty()) {
            engine::Log::Error("house/furniture.json: piece '" + p["name"].get<std::string>() + "' has no valid variant; refused");
            continue;
        }
        const std::string artName = p.value("art", "");
        const int art = art::FindFurnitureArt(artName);
        if (art < 0) {
            engine::Log::Error("house/furniture.json: piece '" + p["name"].get<std::string>() + "' names no known picture ('" + artName + "'); refused");
            continue;
        }
        const art::FurnitureArt& look = art::FurnitureArts()[size_t(art)];
        // Variant k is drawn with picture k, so there may not be more variants than pictures. With
        // five variants and three pictures, variants 0 to 2 stay and the last two are cut; the
        // piece itself is still built.
        if (int(variants.size()) > look.looks) {
            engine::Log::Error("house/furniture.json: piece '" + p["name"].get<std::string>() + "' has " + std::to_string(variants.size()) +
                               " variants but pictures for " + std::to_string(look.looks) + "; the rest are refused");
            variants.resize(size_t(look.looks));
        }
        GameObject& marker = *rooms[size_t(room)];
        // The first piece of a room creates the "Furniture" child and later pieces find it again,
        // so a room's pieces gather in one list.
        auto* holder = marker.GetComponentInChildren<CustomFurnitureRoom>(true);
        if (!holder) holder = &GameObject::Create("Furniture", &marker.transform()).AddComponent<CustomFurnitureRoom>();
        GameObject& pieceObject = GameObject::Create(p["name"].get<std::string>(), &holder->transform());
        // The piece's sprite covers its box only, centred where the box sits in the room.
        const engine::Vec2 centre = look.box.Center();
        // Converts from design pixels, with y downward from the top left of a 1080 x 1920 picture,
        // to units around the room's centre with y upward. A box centred at (740, 1260) lands at
        // (2, -3).
        pieceObject.transform().SetLocalPosition({(centre.x - 540.f) / 100.f, (960.f - centre.y) / 100.f, 0});
        std::vector<GameObject*> parts;
        // The variants share one drawing, and the material's variant number selects the picture. A
        // part's object name is the full variant text, so that text stays with the object. Order
        // -99 places the part just over the room picture, which BuildWorld draws at -100.
        for (size_t k = 0; k < variants.size(); ++k) {
            GameObject& part = GameObject::Create(variants[k], &pieceObject.transform());
            auto& sprite = part.AddComponent<engine::SpriteRenderer>();
            sprite.drawing = Borrow(art::FurniturePiece(art));
            sprite.material.SetFloat(art::kFurnitureVariant, float(k));
            sprite.size = {look.box.w / 100.f, look.box.h / 100.f};
            sprite.sortingOrder = -99;
            parts.push_back(&part);
        }
        auto& piece = pieceObject.AddComponent<CustomizableFurniture>();
        // furnitureParts[k] is variant k; this index must stay in step with the picture number set
        // above.
        piece.furnitureParts = parts;
        piece.camPos = Vec(p.value("camPos", nlohmann::json()));
        piece.camRot = Vec(p.value("camRot", nlohmann::json::array({0, 0, 0})));
        holder->furniture.push_back(&piece);
    }
}

namespace {

// Returns the button so that callers can chain the click listener onto the call. The strip of
// pieces passes a side of 100 to fit its height of 120.
engine::ui::Button& SmallArrow(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, bool left, float side = 130.f) {
    RectTransform& rt = Place(parent, name, anchor, anchor, pos, {side, side});
    auto& b = ArtButton(rt.gameObject(), Color::Hex(0xFFB23C), "");
    ArtImage(Fill(rt.gameObject(), "Icon", 20).gameObject(), art::RoomArrowIcon(left));
    return b;
}

}  // namespace

void BuildFurniture(GameObject& canvas, GameObject* playMode, GameObject& roomUi, const std::vector<GameObject*>& rooms, GameObject* pofoLook) {
    PlaceFurniturePieces(rooms);
    GameObject& holder = Fill(canvas, "FurnitureEditor").gameObject();
    // The component sits on the holder and not on the screen below it, so hiding the screen does
    // not deactivate the editor itself.
    auto& edit = holder.AddComponent<EditFurniture>();
    edit.playMode = playMode;
    edit.pofoAppereance = pofoLook;
    RectTransform& screen = Fill(holder, "Screen");
    edit.editScreen = &screen.gameObject();
    // Two rows, each with its own pair of arrows: the room's pieces on a strip at the top,
    // then the selected piece's variants around its name and price, then buying.
    RectTransform& panel = Place(screen.gameObject(), "Panel", {0.5f, 0}, {0.5f, 0}, {0, 20}, {1060, 640});
    PanelImage(panel.gameObject(), colors::Cream, 56.f);
    // The listeners copy this pointer, so the component must outlive the buttons, including the
    // open button, which lives under roomUi and not under the holder.
    EditFurniture* e = &edit;
    RectTransform& pieces = Place(panel.gameObject(), "Pieces", {0.5f, 1}, {0.5f, 1}, {0, -24}, {1000, 120});
    PanelImage(pieces.gameObject(), Color::Hex(0xF4E4C8), 40.f);
    LabelStyle caption;
    caption.size = 46.f;
    caption.color = colors::Ink;
    caption.outline = false;
    edit.pieceText = &Label(Place(pieces.gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 80}).gameObject(), "", caption);
    SmallArrow(pieces.gameObject(), "PrevPiece", {0, 0.5f}, {70, 0}, true, 100.f).onClick.AddListener([e] { e->PreviousFurniture(); });
    SmallArrow(pieces.gameObject(), "NextPiece", {1, 0.5f}, {-70, 0}, false, 100.f).onClick.AddListener([e] { e->NextFurniture(); });
    edit.diffFurnitureButtons = &pieces.gameObject();
    LabelStyle name;
    name.size = 60.f;
    name.color = colors::Title;
    edit.nameText = &Label(Place(panel.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -170}, {680, 84}).gameObject(), "", name);
    LabelStyle price;
    price.size = 50.f;
    price.color = colors::Ink;
    price.outline = false;
    edit.priceText = &Label(Place(panel.gameObject(), "Price", {0.5f, 1}, {0.5f, 1}, {0, -252}, {400, 64}).gameObject(), "0", price);
    SmallArrow(panel.gameObject(), "PrevVariant", {0, 1}, {100, -240}, true).onClick.AddListener([e] { e->PreviousFurnitureVariant(); });
    SmallArrow(panel.gameObject(), "NextVariant", {1, 1}, {-100, -240}, false).onClick.AddListener([e] { e->NextFurnitureVariant(); });
    // Buy and Equip are given the same place and size, so they cover each other when both are
    // active.
    RectTransform& buy = Place(panel.gameObject(), "Buy", {0.5f, 1}, {0.5f, 1}, {0, -390}, {360, 120});
    edit.buyButton = &ArtButton(buy.gameObject(), colors::Orange, "COMPRAR", 52.f);
    edit.buyButton->onClick.AddListener([e] { e->BuyItem(); });
    RectTransform& equip = Place(panel.gameObject(), "Equip", {0.5f, 1}, {0.5f, 1}, {0, -390}, {360, 120});
    edit.equipButton = &ArtButton(equip.gameObject(), colors::Green, "EQUIPAR", 52.f);
    // ArtButton returns the button and not its label, so the text is looked up afterwards beneath
    // the button's object.
    edit.equipText = equip.gameObject().GetComponentInChildren<engine::ui::Text>();
    edit.equipButton->onClick.AddListener([e] { e->EquipItem(); });
    RectTransform& gold = Place(panel.gameObject(), "Gold", {0, 0}, {0, 0}, {30, 30}, {330, 110});
    // The mode is read at the moment of the click, so the button flips the current state even if
    // something else changed it meanwhile.
    ArtButton(gold.gameObject(), Color::Hex(0xFFC93C), "ACTIVAR", 48.f).onClick.AddListener([e] { e->SetGoldMode(!CustomFurnitureRoom::isGoldMode()); });
    edit.goldModeText = gold.gameObject().GetComponentInChildren<engine::ui::Text>();
    RectTransform& done = Place(panel.gameObject(), "Done", {1, 0}, {1, 0}, {-30, 30}, {300, 110});
    ArtButton(done.gameObject(), colors::Green, "LISTO", 52.f).onClick.AddListener([e] { e->CloseEditMode(); });
    // Hidden last, so the text lookups above run while the screen is still active.
    screen.gameObject().SetActive(false);

    RectTransform& open = Place(roomUi, "EditFurniture", {0.5f, 1}, {0.5f, 1}, {470, -628}, {120, 120});
    ArtButton(open.gameObject(), Color::Hex(0x8EC9FF), "").onClick.AddListener([e] { e->OpenEditMode(); });
    ArtImage(Fill(open.gameObject(), "Icon", 16).gameObject(), art::SofaIcon());
}

}  // namespace pofo
