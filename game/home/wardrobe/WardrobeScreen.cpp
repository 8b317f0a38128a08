#include "game/home/wardrobe/WardrobeScreen.h"

#include <string>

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
#include "game/home/wardrobe/PlayerColor.h"
#include "game/home/wardrobe/WardrobeArt.h"
#include "game/home/wardrobe/WardrobeCatalogue.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

constexpr ItemType kTabs[] = {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt};
const char* kTabNames[] = {"ACCES.", "CARAS", "GORROS", "REMERAS", "ORO"};

// The equip button's label and its two pictures (put on / take off).
struct EquipLook {
    engine::ui::Button* button;
    engine::ui::Text* label;
    GameObject* on;
    GameObject* off;
};

EquipLook EquipButton(GameObject& card) {
    RectTransform& rt = Place(card, "EquipButton", {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {300, 90});
    auto& button = ArtButton(rt.gameObject(), colors::Sky, "", 36.f);
    LabelStyle style;
    style.size = 36.f;
    RectTransform& text = Place(rt.gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 4}, {220, 70});
    engine::ui::Text* label = &Label(text.gameObject(), "", style);
    RectTransform& on = Place(rt.gameObject(), "Equip", {0, 0.5f}, {0, 0.5f}, {14, 0}, {50, 50});
    ArtImage(on.gameObject(), art::WearablePicture(ItemType::Shirt, 0));
    RectTransform& off = Place(rt.gameObject(), "Unequip", {0, 0.5f}, {0, 0.5f}, {14, 0}, {50, 50});
    PanelImage(off.gameObject(), colors::Rose, 25.f);
    return {&button, label, &on.gameObject(), &off.gameObject()};
}

GameObject& Card(GameObject& page, const std::string& name, int slot, const engine::Drawing& picture) {
    const float x = slot % 2 == 0 ? -215.f : 215.f, y = 290.f - float(slot / 2) * 365.f;
    RectTransform& card = Place(page, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {400, 340});
    PanelImage(card.gameObject(), Color::Hex(0xE9E4FF), 36.f);
    RectTransform& pic = Place(card.gameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {0, -12}, {150, 150});
    ArtImage(pic.gameObject(), picture).preserveAspect = true;
    LabelStyle style;
    style.size = 38.f;
    RectTransform& label = Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -168}, {380, 50});
    Label(label.gameObject(), name, style);
    return card.gameObject();
}

void WearableCard(GameObject& page, const WardrobeEntry& e, int slot) {
    GameObject& card = Card(page, e.info.itemName, slot, art::WearablePicture(e.info.itemType, e.info.itemIndex));
    auto& item = card.AddComponent<SkinItem>();
    item.itemInfo = e.info;
    item.levelToUnlock = e.levelToUnlock;
    RectTransform& buyRect = Place(card, "BuyButton", {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {300, 90});
    auto& buy = ArtButton(buyRect.gameObject(), colors::Green, "", 36.f);
    RectTransform& coin = Place(buyRect.gameObject(), "Coin", {0, 0.5f}, {0, 0.5f}, {18, 0}, {54, 54});
    ArtImage(coin.gameObject(), art::CoinIcon());
    LabelStyle priceStyle;
    priceStyle.size = 40.f;
    RectTransform& price = Place(buyRect.gameObject(), "Price", {0.5f, 0.5f}, {0.5f, 0.5f}, {24, 4}, {200, 70});
    Label(price.gameObject(), std::to_string(e.info.itemPrice), priceStyle);
    EquipLook equip = EquipButton(card);
    item.buyButton = &buy;
    item.equipButton = equip.button;
    item.equipButtonText = equip.label;
    item.equipPicture = equip.on;
    item.unequipPicture = equip.off;
    buy.onClick.AddListener([&item] { item.BuyItem(); });
    equip.button->onClick.AddListener([&item] { item.EquipItem(); });
}

void GoldCard(GameObject& page) {
    GameObject& card = Card(page, "Piel Dorada", 0, art::GoldSkinIcon());
    auto& gold = card.AddComponent<GoldItem>();
    EquipLook equip = EquipButton(card);
    gold.equipButton = equip.button;
    gold.equipButtonText = equip.label;
    gold.equipPicture = equip.on;
    gold.unequipPicture = equip.off;
    equip.button->onClick.AddListener([&gold] { gold.EquipItem(); });
}

}  // namespace

void RaiseOnEnable::OnEnable() { transform().SetAsLastSibling(); }

GameObject& BuildWardrobeScreen(GameObject& canvas, bool open) {
    GameObject& root = Fill(canvas, "Wardrobe").gameObject();
    if (!open) SolidImage(root, Color{0, 0, 0, 0.55f});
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
    auto& tabs = panel.AddComponent<ShopTabs>();
    for (int p = 0; p < 5; ++p) {
        RectTransform& page = Place(panel, std::string("Page") + kTabNames[p], {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {900, 1150});
        if (p < 4) {
            int slot = 0;
            for (const auto& e : WardrobeCatalogue::Shipped().items)
                if (e.info.itemType == kTabs[p] && slot < 6) WearableCard(page.gameObject(), e, slot++);
        } else {
            GoldCard(page.gameObject());
        }
        tabs.tabs.push_back(&page.gameObject());
        RectTransform& tab = Place(panel, std::string("Tab") + kTabNames[p], {0.5f, 1}, {0.5f, 0.5f},
                                   {(float(p) - 2.f) * 176.f, -160}, {168, 80});
        ArtButton(tab.gameObject(), colors::Orange, kTabNames[p], 30.f).onClick.AddListener([&tabs, p] { tabs.ActivateTab(p); });
    }
    tabs.ActivateTab(0);
    if (!open) root.SetActive(false);
    return root;
}

void DressPofo(GameObject& pofo) {
    auto& worn = pofo.AddComponent<PlayerAccesories>();
    // Where each slot sits on Pofo, from its centre, and how big.
    struct Place3 {
        ItemType type;
        float y, size;
    } places[] = {{ItemType::Accessory, -0.85f, 1.8f}, {ItemType::Face, 0.1f, 3.2f}, {ItemType::Hat, 2.45f, 2.6f},
                  {ItemType::Shirt, -1.55f, 3.0f}};
    GameObject& slots = GameObject::Create("Wearables", &pofo.transform());
    for (const auto& p : places) {
        AccessoryArray slot{p.type, {}};
        for (int i = 0; i < art::kWearablesPerSlot; ++i) {
            GameObject& o = GameObject::Create(std::string(ItemTypeName(p.type)) + std::to_string(i), &slots.transform());
            o.transform().SetLocalPosition({0, p.y, 0});
            auto& sr = o.AddComponent<engine::SpriteRenderer>();
            sr.drawing = std::make_shared<const engine::Drawing>(art::WearablePicture(p.type, i));
            sr.size = {p.size, p.size};
            sr.sortingOrder = p.type == ItemType::Shirt ? 20 : 21 + int(p.type);  // the shirt under the rest
            o.SetActive(false);
            slot.accesories.push_back(&o);
        }
        worn.accesories.push_back(slot);
    }
    // The slots were empty when it woke: read the saved outfit now.
    if (engine::Prefs::HasKey(PlayerAccesories::kKey))
        worn.DecodeCurrentItems(engine::Prefs::GetString(PlayerAccesories::kKey));
    auto& color = pofo.AddComponent<PlayerColor>();
    for (auto* sr : pofo.GetComponentsInChildren<engine::SpriteRenderer>(true)) color.materials.push_back(&sr->material);
}

}  // namespace pofo
