/*
 * Builds the wardrobe as a tree of UI objects in two forms: the shop's screen when open is true,
 * and otherwise a hidden overlay with a close button, a way to the shop and the colour picker.
 * Catalogue entries are sorted onto pages, and those that fit become cards whose SkinItem is wired
 * to their buttons. DressPofo prepares the other end, hidden sprites on Pofo ordered so that a
 * card's slot index finds its sprite. PlayerAccesories, which the cards call, links the two.
 */
#include "game/home/wardrobe/WardrobeScreen.h"

#include <iterator>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/home/shop/ShopTabs.h"
#include "game/art/ShirtArt.h"
#include "game/home/wardrobe/ColorPalette.h"
#include "game/home/wardrobe/FutbolShirt.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/home/wardrobe/PofoShirt.h"
#include "game/home/wardrobe/ShirtAssign.h"
#include "game/home/wardrobe/WardrobeArt.h"
#include "game/home/wardrobe/WardrobeCatalogue.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// The pages: one per slot, the shirts split into plain, printed and football ones, then gold.
struct Tab {
    const char* name;
    ItemType type;
    int shirtIndex;  // for shirt pages: the slot index it lists (-1: the plain ones)
};
// A shirtIndex of -2 marks the gold page, which lists no catalogue entries, so its Shirt type has
// no effect. Pages and tab buttons are made in this order, and the position is the number passed
// to ActivateTab.
constexpr Tab kTabs[] = {{"ACCES.", ItemType::Accessory, -1}, {"CARAS", ItemType::Face, -1}, {"GORROS", ItemType::Hat, -1},
                         {"REMERAS", ItemType::Shirt, -1}, {"DISEÑOS", ItemType::Shirt, art::kDesignShirt},
                         {"FUTBOL", ItemType::Shirt, art::kTeamShirt}, {"ORO", ItemType::Shirt, -2}};
constexpr int kTabCount = int(std::size(kTabs));

// The plain shirt page takes what is neither printed nor football: index 3 lands there, index 6
// only on DISEÑOS and index 7 only on FUTBOL.
bool OnPage(const WardrobeEntry& e, const Tab& tab) {
    if (e.info.itemType != tab.type) return false;
    if (tab.type != ItemType::Shirt) return true;
    const bool special = e.info.itemIndex == art::kDesignShirt || e.info.itemIndex == art::kTeamShirt;
    return tab.shirtIndex == -1 ? !special : e.info.itemIndex == tab.shirtIndex;
}

// Design and team are tested first because their slot indices, 6 and 7, have no picture in
// WearablePicture, which would answer with the first plain shirt.
const engine::Drawing& PictureOf(const WardrobeEntry& e) {
    if (e.shirtDesign >= 0) return art::ShirtDesignIcon(e.shirtDesign);
    if (e.team >= 0) return art::TeamShirtIcon(e.team);
    return art::WearablePicture(e.info.itemType, e.info.itemIndex);
}

// Two columns of three, or three of three for the longer shirt pages.
struct Grid {
    int columns;
    // The widths go with the spacing in At: two cards of 400 set 430 apart leave a gap of 30,
    // three of 280 set 295 apart leave 15.
    float CardWidth() const { return columns == 2 ? 400.f : 280.f; }
    float ButtonWidth() const { return columns == 2 ? 300.f : 250.f; }
    // Fills row by row, measured from the page's middle. With two columns slot 4 opens row 2 on
    // the left: x -215, y 290 - 730 = -440. With three, slot 5 ends row 1: x (2 - 1) * 295 = 295,
    // y 290 - 365 = -75.
    Vec2 At(int slot) const {
        const float y = 290.f - float(slot / columns) * 365.f;
        if (columns == 2) return {slot % 2 == 0 ? -215.f : 215.f, y};
        return {float(slot % 3 - 1) * 295.f, y};
    }
};

// The equip button's label and its two pictures (put on / take off).
struct EquipLook {
    engine::ui::Button* button;
    engine::ui::Text* label;
    GameObject* on;
    GameObject* off;
};

EquipLook EquipButton(GameObject& card, float width) {
    RectTransform& rt = Place(card, "EquipButton", {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {width, 90});
    auto& button = ArtButton(rt.gameObject(), colors::Sky, "", 36.f);
    LabelStyle style;
    style.size = 36.f;
    RectTransform& text = Place(rt.gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 4}, {width - 80, 70});
    engine::ui::Text* label = &Label(text.gameObject(), "", style);
    // Both pictures take the same spot, since the item shows at most one at a time; the label sits
    // 24 to the right to leave them room.
    RectTransform& on = Place(rt.gameObject(), "Equip", {0, 0.5f}, {0, 0.5f}, {14, 0}, {50, 50});
    ArtImage(on.gameObject(), art::WearablePicture(ItemType::Shirt, 0));
    RectTransform& off = Place(rt.gameObject(), "Unequip", {0, 0.5f}, {0, 0.5f}, {14, 0}, {50, 50});
    PanelImage(off.gameObject(), colors::Rose, 25.f);
    return {&button, label, &on.gameObject(), &off.gameObject()};
}

// The object is named after the item with "_" for blanks, so a path can name it.
std::string ObjectName(std::string name) {
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
}

// Only the object's name gets underscores; the visible label keeps its blanks, so "Piel Dorada" is
// found as Piel_Dorada.
GameObject& Card(GameObject& page, const std::string& name, int slot, const engine::Drawing& picture, Grid grid) {
    RectTransform& card = Place(page, ObjectName(name), {0.5f, 0.5f}, {0.5f, 0.5f}, grid.At(slot), {grid.CardWidth(), 340});
    PanelImage(card.gameObject(), Color::Hex(0xE9E4FF), 36.f);
    RectTransform& pic = Place(card.gameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {0, -12}, {150, 150});
    ArtImage(pic.gameObject(), picture).preserveAspect = true;
    LabelStyle style;
    style.size = 38.f;
    RectTransform& label = Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -168}, {grid.CardWidth() - 20, 50});
    Label(label.gameObject(), name, style);
    return card.gameObject();
}

void WearableCard(GameObject& page, const WardrobeEntry& e, int slot, Grid grid) {
    GameObject& card = Card(page, e.info.itemName, slot, PictureOf(e), grid);
    auto& item = card.AddComponent<SkinItem>();
    item.itemInfo = e.info;
    item.levelToUnlock = e.levelToUnlock;
    // Printed shirts share one slot index and football shirts another, so the index alone cannot
    // say which one this card means; these components carry the design or team. The default of -1
    // adds neither.
    if (e.shirtDesign >= 0) card.AddComponent<ShirtAssign>().shirtToAssign = e.shirtDesign;
    if (e.team >= 0) card.AddComponent<EquipFutbolShirt>().team = FutbolTeam(e.team);
    // Takes the same place on the card as the equip button; SkinItem keeps exactly one of the two
    // active.
    RectTransform& buyRect = Place(card, "BuyButton", {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {grid.ButtonWidth(), 90});
    auto& buy = ArtButton(buyRect.gameObject(), colors::Green, "", 36.f);
    RectTransform& coin = Place(buyRect.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {18, 0}, {54, 54});
    ArtImage(coin.gameObject(), art::CoinIcon());
    LabelStyle priceStyle;
    priceStyle.size = 40.f;
    RectTransform& price = Place(buyRect.gameObject(), "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 4}, {200, 70});
    Label(price.gameObject(), std::to_string(e.info.itemPrice), priceStyle);
    EquipLook equip = EquipButton(card, grid.ButtonWidth());
    // Filled in after AddComponent, so the item may have woken with these still null. SkinItem
    // checks each before use, and its next Update draws the true state.
    item.buyButton = &buy;
    item.equipButton = equip.button;
    item.equipButtonText = equip.label;
    item.equipPicture = equip.on;
    item.unequipPicture = equip.off;
    // The listeners hold item by reference, so the component must live as long as the buttons;
    // here they belong to the same card.
    buy.onClick.AddListener([&item] { item.BuyItem(); });
    equip.button->onClick.AddListener([&item] { item.EquipItem(); });
}

void GoldCard(GameObject& page) {
    // Slot 0 of a two-column grid puts the card top left, at -215, 290; the 300 below is that
    // grid's button width.
    GameObject& card = Card(page, "Piel Dorada", 0, art::GoldSkinIcon(), Grid{2});
    auto& gold = card.AddComponent<GoldItem>();
    EquipLook equip = EquipButton(card, 300.f);
    gold.equipButton = equip.button;
    gold.equipButtonText = equip.label;
    gold.equipPicture = equip.on;
    gold.unequipPicture = equip.off;
    equip.button->onClick.AddListener([&gold] { gold.EquipItem(); });
}

}  // namespace

// The last sibling is drawn over the others. Doing this on each enable, not once while building,
// also covers siblings added since.
void RaiseOnEnable::OnEnable() { transform().SetAsLastSibling(); }

GameObject& BuildWardrobeScreen(GameObject& canvas, bool open) {
    GameObject& root = Fill(canvas, "Wardrobe").gameObject();
    if (!open) SolidImage(root, Color{0, 0, 0, 0.55f});
    // The panel sits 100 higher in the home form, so its lower edge is at 60 - 710 = -650 and
    // clears the shop button, whose top is at -770 + 65 = -705.
    RectTransform& panelRect = Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, open ? -40.f : 60.f}, {960, 1420});
    GameObject& panel = panelRect.gameObject();
    PanelImage(panel, colors::Cream, 56.f);
    LabelStyle title;
    title.size = 76.f;
    title.color = colors::Title;
    RectTransform& t = Place(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 100});
    Label(t.gameObject(), open ? "TIENDA DE ROPA" : "ROPERO", title);
    if (!open) {
        RectTransform& closeRect = Place(panel, "Close", {1, 1}, {0.5f, 0.5f}, {-40, -40}, {110, 110});
        ArtButton(closeRect.gameObject(), colors::Rose, "X").onClick.AddListener([&root] { root.SetActive(false); });
        // Opened from the house's buttons, it lies over everything built after it.
        root.AddComponent<RaiseOnEnable>();
        RectTransform& go = Place(root, "GoToStore", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -770}, {560, 130});
        ArtButton(go.gameObject(), colors::Orange, "IR A LA TIENDA", 46.f).onClick.AddListener([] {
            engine::SceneManager::LoadScene(kClothingShopScene);
        });
    }
    // The tab buttons below keep a reference to this component, so it has to stay on the panel as
    // long as they do.
    auto& tabs = panel.AddComponent<ShopTabs>();
    for (int p = 0; p < kTabCount; ++p) {
        const Tab& t = kTabs[p];
        RectTransform& page = Place(panel, std::string("Page") + t.name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {900, 1150});
        if (t.shirtIndex == -2) {
            GoldCard(page.gameObject());
        } else {
            // Pointers into Shipped's static list, which outlives this function, so no entry is
            // copied.
            std::vector<const WardrobeEntry*> entries;
            for (const auto& e : WardrobeCatalogue::Shipped().items)
                if (OnPage(e, t)) entries.push_back(&e);
            // Up to six entries get two columns, more get three, with three rows either way. Eight
            // entries make a grid of 3 by 3 with one place free; a page holds nine cards at most,
            // and entries past that get none.
            const Grid grid{entries.size() > 6 ? 3 : 2};
            for (size_t i = 0; i < entries.size() && i < size_t(grid.columns * 3); ++i)
                WearableCard(page.gameObject(), *entries[i], int(i), grid);
        }
        // The position in this list must equal p, the number that the tab's button hands to
        // ActivateTab.
        tabs.tabs.push_back(&page.gameObject());
        // Centres the row: with seven tabs the factor is p - 3, so x runs from -384 to 384 in
        // steps of 128, which leaves 4 between buttons 124 wide.
        RectTransform& tab = Place(panel, std::string("Tab") + t.name, {0.5f, 1}, {0.5f, 0.5f},
                                   {(float(p) - float(kTabCount - 1) * 0.5f) * 128.f, -160}, {124, 80});
        ArtButton(tab.gameObject(), colors::Orange, t.name, 24.f).onClick.AddListener([&tabs, p] { tabs.ActivateTab(p); });
    }
    // Comes after the loop because the page must already be in the list to be chosen.
    tabs.ActivateTab(0);
    if (!open) {
        // The colour picker, over the wardrobe: Pofo is dressed at home.
        GameObject& palette = BuildColorPalette(root);
        RectTransform& colorRect = Place(panel, "ColorButton", {0, 1}, {0.5f, 0.5f}, {100, -80}, {170, 90});
        ArtButton(colorRect.gameObject(), colors::Sky, "COLOR", 34.f).onClick.AddListener([&palette] { palette.SetActive(true); });
    }
    // Hidden only once the whole tree is built; the close button later hides it the same way.
    if (!open) root.SetActive(false);
    return root;
}

void DressPofo(GameObject& pofo) {
    auto& worn = pofo.AddComponent<PlayerAccesories>();
    auto& color = pofo.AddComponent<PlayerColor>();
    // Collected before the wearables exist, so this list holds only the sprites Pofo already has.
    // The wearables' materials go into separate members below, and running this loop later would
    // mix the two.
    for (auto* sr : pofo.GetComponentsInChildren<engine::SpriteRenderer>(true)) color.spr.push_back(&sr->material);
    // Where each slot sits on Pofo, from its centre, and how big.
    struct Place3 {
        ItemType type;
        float y, size;
    } places[] = {{ItemType::Accessory, -0.85f, 1.8f}, {ItemType::Face, 0.1f, 3.2f}, {ItemType::Hat, 2.45f, 2.6f},
                  {ItemType::Shirt, -2.1f, 2.4f}};  // the collar under the mouth
    GameObject& slots = GameObject::Create("Wearables", &pofo.transform());
    for (const auto& p : places) {
        AccessoryArray slot{p.type, {}};
        for (int i = 0; i < art::WearableCount(p.type); ++i) {
            // The position in the slot's list is the catalogue's itemIndex, so each index gets an
            // object, the two special shirts included.
            GameObject& o = GameObject::Create(std::string(ItemTypeName(p.type)) + std::to_string(i), &slots.transform());
            // Starts hidden; wearing an item is what should make its object visible.
            o.SetActive(false);
            o.transform().SetLocalPosition({0, p.y, 0});
            auto& sr = o.AddComponent<engine::SpriteRenderer>();
            sr.size = {p.size, p.size};
            sr.sortingOrder = p.type == ItemType::Shirt ? 20 : 21 + int(p.type);  // the shirt under the rest
            slot.accesories.push_back(&o);
            if (p.type == ItemType::Shirt && i == art::kDesignShirt) {
                // One object serves all the printed designs: PofoShirt receives the offset of each
                // cell in a sheet and the number of each sheet, so a design is a matter of sheet
                // and cell, not of another object.
                sr.drawing = std::make_shared<const engine::Drawing>(art::WornDesignShirt());
                auto& shirt = o.AddComponent<PofoShirt>();
                shirt.spr = &sr;
                for (int cell = 0; cell < art::kShirtDesignsPerSheet; ++cell) shirt.shirts.push_back(art::ShirtCellOffset(cell));
                for (int sheet = 0; sheet < art::kShirtSheetCount; ++sheet) shirt.shirtTextures.push_back(sheet);
                color.shirtSpr = &sr.material;
            } else if (p.type == ItemType::Shirt && i == art::kTeamShirt) {
                sr.drawing = std::make_shared<const engine::Drawing>(art::WornTeamShirt());
                // From 2.4 the box becomes 2.64 wide and 2.112 tall, and the centre drops from
                // -2.1 to -2.17.
                sr.size = {p.size * 1.1f, p.size * 0.88f};  // the team shirt's wider box
                o.transform().SetLocalPosition({0, p.y - 0.07f, 0});
                auto& shirt = o.AddComponent<FutbolShirt>();
                shirt.spr = &sr;
                // Team values count from 1, so the loop includes kFutbolTeamCount itself; each
                // team is paired with its place on the sheet.
                for (int t = 1; t <= kFutbolTeamCount; ++t) shirt.shirts.push_back({FutbolTeam(t), art::TeamSheetOffset(t)});
                color.futbolSpr = &sr.material;
            } else {
                sr.drawing = std::make_shared<const engine::Drawing>(art::WearablePicture(p.type, i));
                // A pointer into the renderer, not a copy: the renderer has to live as long as
                // PlayerColor uses the list.
                color.additionalSpr.push_back(&sr.material);
            }
        }
        // Added by copy, so the slot must be complete by now; objects pushed into it later would
        // not reach worn.
        worn.accesories.push_back(slot);
    }
    // The slots were empty when it woke: read the saved outfit now.
    if (engine::Prefs::HasKey(PlayerAccesories::kKey))
        worn.DecodeCurrentItems(engine::Prefs::GetString(PlayerAccesories::kKey));
}

}  // namespace pofo
