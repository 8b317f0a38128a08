// The collection (every companion of every species, one tab each) and the accessory shop of
// the current companion.
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/companions/ChangeTitleByMascot.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/CompanionScreens.h"
#include "game/companions/MascotAccesoryItem.h"
#include "game/companions/MascotEquip.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// The tab pages: exactly one shows.
class PetTabs : public engine::Component {
public:
    // Parallel lists: entry i of both belongs to tab i. BuildCollectionScreen pushes one of each
    // per category, and the order of the pushes is the index that Show takes.
    std::vector<GameObject*> pages;
    std::vector<engine::ui::Image*> tabFaces;
    // Sets every page and every tab face again from the index, so there is no previous selection
    // to remember. An index outside the lists would hide all the pages.
    void Show(int index) {
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(int(i) == index);
        for (size_t i = 0; i < tabFaces.size(); ++i)
            tabFaces[i]->material().SetColor("_Color", int(i) == index ? colors::Orange : Color::Hex(0xCFC6F5));
    }
    // No page is chosen while the screen is being built; the first one is picked here, when the
    // lists have been filled.
    void Start() override { Show(0); }
};

// Builds one card of the grid and wires its widgets into a MascotEquip, which gets the pointers it
// needs to update them. legend is null for an ordinary companion; for a legendary, base is the
// companion it derives from.
void Entry(GameObject& page, PetSpecie specie, const PetSO& base, const LegendaryPet* legend, int slot) {
    // Four cards to a row, 230 apart, with rows 410 apart. Slot 5 is column 1 of row 1, so x =
    // -345 + 230 = -115 and y = 330 - 410 = -80.
    const float x = -345.f + float(slot % 4) * 230.f, y = 330.f - float(slot / 4) * 410.f;
    // A legendary's card is named from its metal and its base's type, which keeps it apart from
    // the ordinary card of the same base, named by asset.
    const std::string name = legend ? "Pet_" + legend->metallicTex + "_" + std::string(TypeName(base.petType)) : base.assetName;
    RectTransform& card = Place(page, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {214, 390});
    PanelImage(card.gameObject(), Color::Hex(0xE9E4FF), 32.f);
    auto& entry = card.gameObject().AddComponent<MascotEquip>();
    entry.petSO = base;
    entry.petSpecie = specie;
    // Both flags stay false for an ordinary companion, and also for a legendary whose metallicTex
    // is neither of these two exact strings.
    entry.isLegendaryGold = legend && legend->metallicTex == "Gold";
    entry.isLegendaryDiamond = legend && legend->metallicTex == "Diamond";
    RectTransform& pic = Place(card.gameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {0, -6}, {196, 196});
    entry.petPreview = &ArtImage(pic.gameObject(), art::PetDrawing(specie));
    entry.petPreview->preserveAspect = true;
    entry.petName = &Label(Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -204}, {204, 48}).gameObject(), "",
                           Style(32, colors::Ink, false));
    entry.petCategory = &Label(Place(card.gameObject(), "Category", {0.5f, 1}, {0.5f, 1}, {0, -250}, {204, 40}).gameObject(), "",
                               Style(30));
    RectTransform& equip = Place(card.gameObject(), "Equip", {0.5f, 0}, {0.5f, 0}, {0, 14}, {190, 72});
    // The button gets no caption of its own; the label is made separately below so that entry can
    // hold a pointer to its text.
    auto& button = ArtButton(equip.gameObject(), colors::Green, "");
    entry.equipButton = &equip.gameObject();
    entry.equipButtonImage = equip.gameObject().GetComponent<engine::ui::Image>();
    entry.equipButtonBg = colors::Green;
    entry.unequipButtonBg = colors::Rose;
    entry.equipText = &Label(Fill(equip.gameObject(), "Label", 10).gameObject(), "EQUIPAR", Style(30));
    // entry is itself a reference, so the capture reaches the component and not a local that ends
    // with this function. The component must live as long as the button, and both sit on the same
    // card.
    button.onClick.AddListener([&entry] { entry.ButtonAction(); });
}

}  // namespace

// Walks the categories once, making a tab and a page for each, then fills the page with ordinary
// companions followed by legendaries. The slot number runs on across both groups, so they share
// one grid without gaps.
GameObject& BuildCollectionScreen(GameObject& canvas, const PetCatalogue& cat) {
    GameObject& panel = CompanionPanel(canvas, "PetCollection", "COLECCIÓN");
    auto& tabs = panel.AddComponent<PetTabs>();
    const char* tabNames[] = {"GATOS", "PERROS", "MAPACHES", "HÁMSTERS", "CONEJOS"};
    GameObject& strip = Place(panel, "Tabs", {0.5f, 1}, {0.5f, 1}, {0, -140}, {920, 90}).gameObject();
    int t = 0;
    for (const PetCategorySO& s : cat.petCategories) {
        // A copy for the click handler: t keeps changing as the loop goes on, while each tab must
        // remember its own position.
        const int index = t;
        // Tabs are 176 wide at steps of 184, leaving gaps of 8. Five of them take 4 * 184 + 176 =
        // 912 of the strip's 920, so a sixth would not fit.
        RectTransform& tab = Place(strip, std::string(SpecieName(s.petSpecie)), {0, 0.5f}, {0, 0.5f}, {float(t) * 184.f, 0}, {176, 84});
        // The caption follows the species value and not the tab's position, so the catalogue may
        // list its categories in another order. The clamp keeps the lookup inside the five names.
        auto& b = ArtButton(tab.gameObject(), Color::Hex(0xCFC6F5), tabNames[std::clamp(int(s.petSpecie), 0, 4)], 28.f);
        tabs.tabFaces.push_back(tab.gameObject().GetComponent<engine::ui::Image>());
        b.onClick.AddListener([&tabs, index] { tabs.Show(index); });
        GameObject& page = Place(panel, "Page" + std::string(SpecieName(s.petSpecie)), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90},
                                 {920, 1180}).gameObject();
        int slot = 0;
        for (const PetSO& p : s.pets) Entry(page, s.petSpecie, p, nullptr, slot++);
        for (const LegendaryPet& l : s.legendaryPets) {
            // A legendary whose base is missing still takes its place, locked.
            PetSO base;
            // Set before the search so that an unmatched legendary still carries its asset name; a
            // match replaces the whole record, this name included.
            base.assetName = l.petSO;
            for (const PetSO& p : s.pets)
                if (p.assetName == l.petSO) base = p;
            Entry(page, s.petSpecie, base, &l, slot++);
        }
        tabs.pages.push_back(&page);
        ++t;
    }
    // CompanionPanel hands back the inner panel that the content goes on; callers of this function
    // receive its parent, the root of the screen.
    return *panel.parentObject();
}

GameObject& BuildAccessoryScreen(GameObject& canvas, const PetCatalogue& cat) {
    GameObject& panel = CompanionPanel(canvas, "PetAccessories", "ACCESORIOS");
    auto& title = panel.AddComponent<ChangeTitleByMascot>();
    // Relies on CompanionPanel having made a child called "Title" with a Text in it; renaming that
    // child there breaks this lookup.
    title.title = panel.transform().Find("Title")->gameObject().GetComponentInChildren<engine::ui::Text>(true);
    title.format = "ACCESORIOS DE\n%mascot";
    // Two lines: the companion's name may be long.
    if (auto* rt = RectTransform::Of(title.title->gameObject())) {
        rt->SetSizeDelta({760, 150});
        rt->SetAnchoredPosition({0, -20});
    }
    // Both sizes are set together, so that the upper limit agrees with the new font size.
    title.title->fontSize = title.title->maxSize = 58.f;
    GameObject& items = Place(panel, "Items", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {900, 1200}).gameObject();
    // Stops at the shorter of the catalogue and the set of accessory pictures, because the same
    // index i selects both.
    for (size_t i = 0; i < cat.accessories.size() && int(i) < art::kPetAccessoryCount; ++i) {
        const MascotAccessory& a = cat.accessories[i];
        // Two columns, with rows 400 apart: i = 3 gives x = 215 and y = 390 - 400 = -10.
        const float x = i % 2 == 0 ? -215.f : 215.f, y = 390.f - float(i / 2) * 400.f;
        // The fifth card has no neighbour in its row, so it is centred at x = 0 in place of the
        // left column's -215.
        const bool alone = i == 4;
        RectTransform& card = Place(items, std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {alone ? 0.f : x, y}, {400, 370});
        PanelImage(card.gameObject(), Color::Hex(0xE9E4FF), 36.f);
        ArtImage(Place(card.gameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {0, -14}, {170, 170}).gameObject(), art::PetAccessory(int(i)))
            .preserveAspect = true;
        auto& offer = card.gameObject().AddComponent<MascotAccesoryItem>();
        // This index is how the offer knows which accessory it sells, so it has to match the
        // catalogue position used for the name, price and picture.
        offer.itemIndex = int(i);
        offer.itemName = &Label(Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -190}, {380, 56}).gameObject(), a.name,
                                Style(40, colors::Ink, false));
        RectTransform& buy = Place(card.gameObject(), "Buy", {0.5f, 0}, {0.5f, 0}, {0, 16}, {290, 92});
        ArtButton(buy.gameObject(), colors::Green, "").onClick.AddListener([&offer] { offer.BuyItem(); });
        ArtImage(Place(buy.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {18, 4}, {56, 56}).gameObject(), art::CoinIcon()).preserveAspect = true;
        offer.itemPrice = &Label(Place(buy.gameObject(), "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 4}, {170, 64}).gameObject(),
                                 std::to_string(a.price), Style(44));
        // Takes exactly the same rectangle as Buy. The offer receives both objects below, so that
        // it can show one in place of the other.
        RectTransform& equip = Place(card.gameObject(), "Equip", {0.5f, 0}, {0.5f, 0}, {0, 16}, {290, 92});
        ArtButton(equip.gameObject(), colors::Sky, "").onClick.AddListener([&offer] { offer.EquipItem(); });
        offer.equipButtonImage = equip.gameObject().GetComponent<engine::ui::Image>();
        offer.equip = colors::Sky;
        offer.unequip = colors::Rose;
        offer.equipButtonText = &Label(Fill(equip.gameObject(), "Label", 10).gameObject(), "EQUIPAR", Style(40));
        offer.buyButton = &buy.gameObject();
        offer.equipButton = &equip.gameObject();
    }
    return *panel.parentObject();
}

}  // namespace pofo
