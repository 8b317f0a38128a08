/*
 * Assembles the room decorating interface in code and wires it to its two controllers.
 * RoomWallUpdater sits on the holder and owns the rooms' looks and the switch between play and
 * edit mode; EditRoom sits on the screen and handles the previews, the lists and the gold button.
 * BuildRoomEditor fills in the pointers of both as it creates each object, and Offers fills one
 * list per surface kind from the catalogue and the price table. Button handlers keep pointers or
 * references to these components, so the components must live as long as the buttons.
 */
#include "game/home/RoomEditorScreen.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/EditRoom.h"
#include "game/home/HomeIcons.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/RoomWallUpdater.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// These names are also data: they form the price keys, as in "Floor/" plus the look's name, and
// the names of the section and list objects. KindLabel holds the text the player sees.
const char* KindName(ShopType k) { return k == ShopType::Floor ? "Floor" : k == ShopType::Wall ? "Wall" : "Ceiling"; }
const char* KindLabel(ShopType k) { return k == ShopType::Floor ? "SUELO" : k == ShopType::Wall ? "PARED" : "TECHO"; }

// The swatch is drawn by its material from a kind and a catalogue index, so the same picture
// serves every look.
engine::ui::Image& SwatchImage(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, ShopType kind, int index) {
    RectTransform& rt = Place(parent, name, {0.5f, 1}, {0.5f, 1}, pos, size);
    auto& image = ArtImage(rt.gameObject(), SurfaceSwatch());
    SetSwatch(image.material(), kind, index);
    return image;
}

LabelStyle Dark(float size) {
    LabelStyle s;
    s.size = size;
    s.color = colors::Ink;
    s.outline = false;
    return s;
}

// Adds one cell for each look in the catalogue that has a usable price. The catalogue drives the
// loop, so a price for a look that is not in it is ignored.
void Offers(GameObject& list, ShopType kind, const std::map<std::string, double>& prices) {
    int shown = 0;
    for (const std::string& name : RoomWallUpdater::Catalogue(kind)) {
        auto it = prices.find(std::string(KindName(kind)) + "/" + name);
        // The price is cast to int below, so a fraction such as 12.5 is refused rather than cut to
        // 12. Zero passes, and so gives a look priced at 0. The test for a finite value comes
        // first and stops NaN and infinity.
        if (it == prices.end() || !std::isfinite(it->second) || it->second < 0 || it->second != std::floor(it->second)) {
            engine::Log::Error(std::string("house/surfaces.json: ") + KindName(kind) + "/" + name + " needs a whole, non-negative price; not offered");
            // A refused look does not advance `shown`, so the grid has no gap.
            continue;
        }
        // Four cells to a row, 260 apart, with rows 320 apart. The sixth offer has shown = 5:
        // column 1 gives x = -390 + 260 = -130, and row 1 gives y = -10 - 320 = -330.
        const float x = -390.f + float(shown % 4) * 260.f, y = -10.f - float(shown / 4) * 320.f;
        RectTransform& cell = Place(list, name, {0.5f, 1}, {0.5f, 1}, {x, y}, {240, 305});
        PanelImage(cell.gameObject(), Color::Hex(0xFFFFFF), 24.f);
        SwatchImage(cell.gameObject(), "Swatch", {0, -10}, {120, 150}, kind, RoomWallUpdater::FindTextureIndex(name, kind));
        Label(Place(cell.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -162}, {230, 44}).gameObject(), name, Dark(34.f));
        // RoomEditItem carries the cell's kind, name and price, and both buttons below call into
        // it.
        auto& item = cell.gameObject().AddComponent<RoomEditItem>();
        item.shopType = kind;
        item.textureName = name;
        item.price = int(it->second);
        RectTransform& buy = Place(cell.gameObject(), "Buy", {0.5f, 0}, {0.5f, 0}, {0, 12}, {210, 90});
        item.buyButton = &ArtButton(buy.gameObject(), colors::Orange, std::to_string(item.price), 44.f);
        item.buyButton->onClick.AddListener([&item] { item.BuyItem(); });
        // Equip takes exactly the same place and size as Buy, so the two overlap and only one of
        // them should show at a time.
        RectTransform& equip = Place(cell.gameObject(), "Equip", {0.5f, 0}, {0.5f, 0}, {0, 12}, {210, 90});
        item.equipButton = &ArtButton(equip.gameObject(), colors::Green, "EQUIPAR", 40.f);
        item.equipButton->onClick.AddListener([&item] { item.EquipItem(); });
        // The button's own background picture, kept apart from the button so that the item can
        // reach it directly.
        item.equipPicture = equip.gameObject().GetComponent<engine::ui::Image>();
        ++shown;
    }
}

}  // namespace

// The order of `rooms` matters: position i becomes the room index that RoomWallUpdater compares
// with RoomChanging's roomIndex.
void BuildRoomEditor(GameObject& canvas, GameObject* playMode, GameObject& roomUi, const std::vector<engine::SpriteRenderer*>& rooms) {
    GameObject& holder = Fill(canvas, "RoomEditor").gameObject();
    auto& updater = holder.AddComponent<RoomWallUpdater>();
    for (size_t i = 0; i < rooms.size(); ++i) {
        art::RoomSurfaces d = art::DefaultRoomSurfaces(int(i));
        RoomWalls w;
        w.roomMesh = rooms[i];
        // This name prefixes the saved keys, so room 3 keeps its floor under "Room3FloorTex".
        // Another naming scheme would lose the looks players have already chosen.
        w.roomName = "Room" + std::to_string(i);
        // Outdoors and the evolver's machine room keep their own look.
        w.canBeEdited = i != 0 && i != 8;
        w.floorDefault = d.floor, w.wallDefault = d.wall, w.ceilingDefault = d.ceiling;
        updater.roomWalls.push_back(w);
    }
    updater.playMode = playMode;

    RectTransform& screen = Fill(holder, "EditMode");
    updater.editMode = &screen.gameObject();
    auto& edit = screen.gameObject().AddComponent<EditRoom>();
    RectTransform& panel = Place(screen.gameObject(), "Panel", {0.5f, 0}, {0.5f, 0}, {0, 20}, {1060, 1000});
    PanelImage(panel.gameObject(), colors::Cream, 56.f);
    LabelStyle title;
    title.size = 72.f;
    title.color = colors::Title;
    Label(Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -20}, {800, 90}).gameObject(), "DECORAR", title);

    // The previews, each opening its list.
    RectTransform& previews = Place(panel.gameObject(), "Previews", {0.5f, 1}, {0.5f, 1}, {0, -120}, {1000, 470});
    edit.previewPanel = &previews.gameObject();
    GameObject* sections[3] = {};
    // Slots in the order of ShopType (floor, wall, ceiling), since the loop turns k straight into
    // a kind. The `lists` array further down follows the same order.
    engine::ui::Image** previewSlots[] = {&edit.floorPreview, &edit.wallPreview, &edit.ceilingPreview};
    for (int k = 0; k < 3; ++k) {
        ShopType kind = ShopType(k);
        // Centres fall at -330, 0 and 330; with sections 300 wide, that leaves 30 between
        // neighbours.
        RectTransform& section = Place(previews.gameObject(), KindName(kind), {0.5f, 1}, {0.5f, 1}, {-330.f + k * 330.f, 0}, {300, 460});
        sections[k] = &section.gameObject();
        *previewSlots[k] = &SwatchImage(section.gameObject(), "Preview", {0, 0}, {200, 300}, kind, 0);
        RectTransform& open = Place(section.gameObject(), "Open", {0.5f, 0}, {0.5f, 0}, {0, 10}, {260, 110});
        // The handler copies this pointer and k, as both locals are gone by the time the button is
        // pressed.
        EditRoom* e = &edit;
        ArtButton(open.gameObject(), colors::Sky, KindLabel(kind), 48.f).onClick.AddListener([e, k] { e->OpenShop(k); });
    }
    // TryOpeningEditMode shows or hides each whole section, according to which surfaces the room
    // lets the player edit.
    updater.floorEdit = sections[0], updater.wallEdit = sections[1], updater.ceilingEdit = sections[2];

    // If the table cannot be loaded, an empty one takes its place: the screen is still built, each
    // look is logged as an error and the lists stay empty.
    auto prices = engine::LoadNumberTable("house/surfaces.json").value_or(std::map<std::string, double>{});
    GameObject** lists[] = {&edit.floorShop, &edit.wallShop, &edit.ceilingShop};
    for (int k = 0; k < 3; ++k) {
        // The lists start at the same point of the panel as the previews, so they cover one
        // another unless the others are hidden.
        RectTransform& list = Place(panel.gameObject(), std::string(KindName(ShopType(k))) + "Shop", {0.5f, 1}, {0.5f, 1}, {0, -120}, {1040, 680});
        Offers(list.gameObject(), ShopType(k), prices);
        *lists[k] = &list.gameObject();
    }

    // The gold switch and the way out.
    RectTransform& gold = Place(panel.gameObject(), "Gold", {0, 0}, {0, 0}, {30, 30}, {330, 110});
    auto& goldButton = ArtButton(gold.gameObject(), Color::Hex(0xFFC93C), "ACTIVAR", 48.f);
    // Finds the button's label among its children, so that EditRoom can change the text.
    edit.goldModeEquippedText = gold.gameObject().GetComponentInChildren<engine::ui::Text>();
    goldButton.onClick.AddListener([e = &edit] { e->ToggleGoldMode(); });
    RectTransform& back = Place(panel.gameObject(), "Back", {0.5f, 0}, {0.5f, 0}, {40, 30}, {300, 110});
    ArtButton(back.gameObject(), colors::Sky, "VOLVER", 48.f).onClick.AddListener([e = &edit] { e->CloseShop(); });
    RectTransform& done = Place(panel.gameObject(), "Done", {1, 0}, {1, 0}, {-30, 30}, {300, 110});
    ArtButton(done.gameObject(), colors::Green, "LISTO", 52.f).onClick.AddListener([u = &updater] { u->CloseEditMode(); });
    // The editor starts hidden; TryOpeningEditMode turns it on through updater.editMode.
    screen.gameObject().SetActive(false);

    // This button belongs to the room interface, not to the screen, so it can be reached while the
    // editor is off.
    RectTransform& open = Place(roomUi, "EditRoom", {0.5f, 1}, {0.5f, 1}, {340, -628}, {120, 120});
    ArtButton(open.gameObject(), Color::Hex(0xFF8FB8), "").onClick.AddListener([u = &updater] { u->TryOpeningEditMode(); });
    ArtImage(Fill(open.gameObject(), "Icon", 18).gameObject(), art::PaintRollerIcon());
}

}  // namespace pofo
