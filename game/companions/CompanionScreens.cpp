/*
 * Builds the companions' interface in code: the dimmed panel the screens share, the crate shop,
 * the lootbox screen and the house buttons that lead to them. Each builder creates objects under
 * the parent it is given, adds the game components and fills in the pointers they work with.
 * Clicks run small lambdas that call those components or show and hide a screen's root. The
 * catalogue supplies the crates on sale, and the screens must exist before BuildCompanionButtons
 * can link to them.
 */
#include "game/companions/CompanionScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/Icons.h"
#include "game/companions/ChangeTitleByMascot.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/DisableMascotStoreButton.h"
#include "game/companions/MascotLootboxStoreItem.h"
#include "game/companions/OpenLootbox.h"
#include "game/ui/SoundSource.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Opened from the house's buttons, a screen lies over everything built after it.
class RaiseOnShow : public engine::Component {
public:
    // Runs each time the screen is enabled, so of two open screens the one shown later lies in
    // front.
    void OnEnable() override { transform().SetAsLastSibling(); }
};

// A price on a button: the coin and the number.
void PriceFace(GameObject& button, int price) {
    RectTransform& coin = Place(button, "Coin", {0, 0.5f}, {0, 0.5f}, {18, 4}, {56, 56});
    ArtImage(coin.gameObject(), art::CoinIcon()).preserveAspect = true;
    RectTransform& text = Place(button, "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {28, 4}, {170, 64});
    Label(text.gameObject(), std::to_string(price), Style(44));
}

void CrateCard(GameObject& offers, const MascotDesignCrate& d, int slot, DisableMascotStoreButton& buttons, GameObject& root) {
    // Two columns, with a new row 390 lower after each pair: slots 0 and 1 lie at y 360, 2 and 3
    // at -30, 4 at -420. Slot 4 is centred as the last card; a sixth card would overlap it, since
    // cards are 400 wide and slot 5 sits only 215 to the right.
    const float x = slot % 2 == 0 ? -215.f : 215.f, y = 360.f - float(slot / 2) * 390.f;
    const bool alone = slot % 2 == 0 && slot == 4;
    RectTransform& card = Place(offers, std::string(SpecieName(d.petSpecie)), {0.5f, 0.5f}, {0.5f, 0.5f}, {alone ? 0.f : x, y}, {400, 370});
    PanelImage(card.gameObject(), engine::Lerp(d.petColor, engine::colors::White, 0.72f), 36.f);
    RectTransform& pic = Place(card.gameObject(), "Crate", {0.5f, 1}, {0.5f, 1}, {0, -4}, {210, 210});
    ArtImage(pic.gameObject(), art::CratePicture(d.petSpecie, d.petColor)).preserveAspect = true;
    RectTransform& name = Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -214}, {370, 50});
    Label(name.gameObject(), d.crateName, Style(36, engine::Lighten(d.petColor, -0.55f), false));
    RectTransform& buy = Place(card.gameObject(), "Buy", {0.5f, 0}, {0.5f, 0}, {0, 14}, {290, 84});
    // The caption is empty because PriceFace puts the coin and the price on the button.
    auto& button = ArtButton(buy.gameObject(), colors::Green, "");
    PriceFace(buy.gameObject(), d.price);
    auto& offer = buy.gameObject().AddComponent<MascotLootboxStoreItem>();
    offer.itemPrice = d.price;
    offer.petSpecie = d.petSpecie;
    offer.storePanel = &root;
    // The lambda keeps a reference to the offer, which sits on the same object as the button and
    // so shares its life.
    button.onClick.AddListener([&offer] { offer.BuyItem(); });
    // Registered with the shop's component here, before BuildCrateShop calls EnableButton on it.
    buttons.buttons.push_back(&button);
}

}  // namespace

LabelStyle Style(float size, Color color, bool outline) {
    LabelStyle s;
    s.size = size;
    s.color = color;
    s.outline = outline;
    return s;
}

// Callers get the panel, since their content goes there, and reach the root as its parent. The
// root is what gets shown and hidden: the close button switches it off, so the dimmed backdrop and
// the panel go together.
GameObject& CompanionPanel(GameObject& canvas, const std::string& rootName, const std::string& title) {
    GameObject& root = Fill(canvas, rootName).gameObject();
    SolidImage(root, Color{0, 0, 0, 0.55f});
    root.AddComponent<RaiseOnShow>();
    GameObject& panel = Place(root, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {960, 1440}).gameObject();
    PanelImage(panel, colors::Cream, 56.f);
    RectTransform& t = Place(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -34}, {720, 100});
    Label(t.gameObject(), title, Style(72, colors::Title));
    RectTransform& close = Place(panel, "Close", {1, 1}, {0.5f, 0.5f}, {-40, -40}, {110, 110});
    ArtButton(close.gameObject(), colors::Rose, "X").onClick.AddListener([&root] { root.SetActive(false); });
    root.SetActive(false);
    return panel;
}

GameObject& BuildCrateShop(GameObject& canvas, const PetCatalogue& cat) {
    GameObject& panel = CompanionPanel(canvas, "PetShop", "MASCOTAS");
    GameObject& root = *panel.parentObject();
    auto& buttons = root.AddComponent<DisableMascotStoreButton>();
    // The shop starts hidden, before its own Awake; a crate brought back at start needs it.
    DisableMascotStoreButton::instance = &buttons;
    RectTransform& hint = Place(panel, "Hint", {0.5f, 1}, {0.5f, 1}, {0, -130}, {820, 60});
    Label(hint.gameObject(), "¡Abre una caja y adopta un amigo para Pofo!", Style(36, colors::Ink, false));
    GameObject& offers = Place(panel, "Offers", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {900, 1200}).gameObject();
    int slot = 0;
    for (const MascotDesignCrate& d : cat.crates) CrateCard(offers, d, slot++, buttons, root);
    // Called after the loop, when the list holds a button for each crate.
    buttons.EnableButton();
    return root;
}

// Unlike the shop, the root is left active and only the panel beneath it is hidden, so OpenLootbox
// sits on an active object while nothing shows. The catalogue is kept by address and must outlive
// the screen.
GameObject& BuildLootboxScreen(GameObject& canvas, const PetCatalogue& cat) {
    GameObject& root = Fill(canvas, "Lootbox").gameObject();
    root.AddComponent<RaiseOnShow>();
    auto& box = root.AddComponent<OpenLootbox>();
    box.catalogue = &cat;
    auto& audio = root.AddComponent<SoundSource>();
    audio.clip = SoundSource::Clip("crateOpen");
    audio.outputGroup = "SFX";
    box.audioSource = &audio;
    GameObject& panel = Fill(root, "Panel").gameObject();
    box.panel = &panel;
    // The build order is the stacking order: the dark layer, the glow, the pet, then the box over
    // it and the texts in front.
    GameObject& dark = Fill(panel, "Vignette").gameObject();
    SolidImage(dark, Color{0.08f, 0.04f, 0.16f, 0.88f});
    box.vignette = &dark.AddComponent<engine::ui::CanvasGroup>();
    RectTransform& glow = Place(panel, "Glow", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1200, 1200});
    ArtImage(glow.gameObject(), art::RevealGlow());
    box.glow = &glow;
    box.glowAlpha = &glow.gameObject().AddComponent<engine::ui::CanvasGroup>();
    RectTransform& picture = Place(panel, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {620, 620});
    box.petPrev = &ArtImage(picture.gameObject(), art::PetDrawing(PetSpecie::Cat));
    box.petPrev->preserveAspect = true;
    RectTransform& crate = Place(panel, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 640});
    box.box = &crate;
    box.boxAlpha = &crate.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // The art goes on a child while the component holds the parent's transform and group, so
    // whatever moves or fades the box takes the picture with it.
    box.boxImage = &ArtImage(Fill(crate.gameObject(), "Front").gameObject(), art::CratePicture(PetSpecie::Cat, colors::Orange));
    box.boxImage->preserveAspect = true;
    RectTransform& category = Place(panel, "Category", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -200}, {800, 90});
    box.petCategory = &Label(category.gameObject(), "", Style(70));
    RectTransform& name = Place(panel, "Name", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {900, 110});
    box.petName = &Label(name.gameObject(), "", Style(84));

    // Makes one of two button groups that share the same place and both call Claim; only the name
    // and caption differ. Both start hidden and would cover each other if shown together.
    auto group = [&](const char* groupName, const char* caption) -> GameObject& {
        GameObject& g = Place(panel, groupName, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -470}, {900, 140}).gameObject();
        RectTransform& b = Place(g, "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 130});
        ArtButton(b.gameObject(), colors::Green, caption, 54.f).onClick.AddListener([&box] { box.Claim(); });
        g.SetActive(false);
        return g;
    };
    box.newMascotButtons = &group("NewButtons", "¡ADOPTAR!");
    box.alreadyHaveMascotButtons = &group("OwnedButtons", "YA LO TIENES · EQUIPAR");
    RectTransform& again = Place(panel, "SpinAgain", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -630}, {520, 120});
    ArtButton(again.gameObject(), colors::Sky, "", 44.f).onClick.AddListener([&box] { box.SpinAgain(); });
    RectTransform& adIcon = Place(again.gameObject(), "Ad", {0, 0.5f}, {0, 0.5f}, {22, 6}, {70, 70});
    PanelImage(adIcon.gameObject(), colors::Rose, 18.f);
    Label(Fill(adIcon.gameObject(), "Text", 6).gameObject(), "AD", Style(30));
    // Shifted 36 to the right to clear the ad badge: on the 520-wide button the badge takes x 22
    // to 92 and the label 106 to 486.
    Label(Place(again.gameObject(), "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {36, 6}, {380, 80}).gameObject(), "OTRA VEZ", Style(48));
    again.gameObject().SetActive(false);
    box.spinAgainButton = &again.gameObject();
    panel.SetActive(false);
    return root;
}

void BuildCompanionButtons(GameObject& parent, GameObject& shop, GameObject& collection, GameObject& accessories) {
    // Right of the garden, clear of its own controls, as the other rooms' shop entries are: under
    // the room tools, and between the chat switch and the next-room arrow.
    struct Entry {
        const char* name;
        const char* caption;
        Color color;
        GameObject* screen;
        float y;
    } entries[] = {{"PetShopButton", "MASCOTAS", colors::Orange, &shop, -762},
                   {"PetCollectionButton", "COLECCIÓN", colors::Sky, &collection, -1112}};
    for (int i = 0; i < 2; ++i) {
        RectTransform& spot = Place(parent, std::string("PetEntry") + std::to_string(i), {1, 1}, {1, 1}, {-40, entries[i].y}, {125, 125});
        RectTransform& rt = Fill(spot.gameObject(), entries[i].name);
        auto& button = ArtButton(rt.gameObject(), entries[i].color, "");
        RectTransform& glyph = Fill(rt.gameObject(), "Icon");
        glyph.Stretch(14, 22, 14, 8);
        if (i == 0) ArtImage(glyph.gameObject(), art::CratePicture(PetSpecie::Cat, colors::Orange)).preserveAspect = true;
        else ArtImage(glyph.gameObject(), art::SpecieIcon(PetSpecie::Dog, colors::Sky)).preserveAspect = true;
        Label(Place(rt.gameObject(), "Caption", {0.5f, 0}, {0.5f, 0.5f}, {0, -4}, {190, 44}).gameObject(), entries[i].caption,
              Style(26));
        // Copied to a local pointer because `entries` is gone once this function returns, while
        // the click handler lives on with the button.
        GameObject* screen = entries[i].screen;
        button.onClick.AddListener([screen] { screen->SetActive(true); });
    }
    // The customization button lies in the collection, shown only while a companion is out.
    GameObject& panel = collection.transform().Find("Panel")->gameObject();
    RectTransform& custom = Place(panel, "Customize", {0.5f, 0}, {0.5f, 0.5f}, {0, 80}, {520, 120});
    ArtButton(custom.gameObject(), colors::Rose, "ACCESORIOS", 50.f).onClick.AddListener([&accessories] { accessories.SetActive(true); });
    RectTransform& holder = Place(panel, "CustomizeSwitch", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    // The switch sits on a holder of its own, 1 by 1 and without art: on the button itself it
    // would go inactive together with what it has to turn back on.
    holder.gameObject().AddComponent<EnableMascotCustomization>().customizationButton = &custom.gameObject();
}

}  // namespace pofo
