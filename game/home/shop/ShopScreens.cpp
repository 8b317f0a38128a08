/*
 * Builds a shop's widgets in code and ties them to one ShopManagement component on the shop's
 * root. BuildShopScreen fills the component's catalogue fields first, then BuildCounter gives it
 * pointers to the widgets it drives, and BuildStore makes the paged buy cards that report back to
 * it. The button callbacks hold references to the component and to scene objects, so those must
 * live as long as the buttons. The counter and the store are found again by the names "Counter"
 * and "Store", so a renamed object must be renamed in the lookups too.
 */
#include "game/home/shop/ShopScreens.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/home/shop/ShopManagement.h"
#include "game/home/shop/ShopTabs.h"
#include "game/home/shop/StoreItem.h"
#include "game/ui/DragObject.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

constexpr float kRestY = 175.f;  // the shown entry rests on the counter, below Pofo's feet

// The position runs from the parent's bottom centre to the button's own centre, so buttons of
// different sizes given the same height line up on one row.
engine::ui::Button& SmallButton(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
                                const std::string& text, float textSize = 56.f) {
    RectTransform& rt = Place(parent, name, {0.5f, 0}, {0.5f, 0.5f}, at, size);
    return ArtButton(rt.gameObject(), color, text, textSize);
}

// Makes two sibling groups on one strip, "Food" for an entry and "Empty" for the message, and
// hands both to the shop. The store and close buttons belong to the counter itself, so they do not
// depend on which group shows.
void BuildCounter(GameObject& root, ShopManagement& shop, const ShopScreenLook& look) {
    GameObject& counter = Fill(root, "Counter").gameObject();
    RectTransform& strip = Place(counter, "Strip", {0.5f, 0}, {0.5f, 0}, {0, 24}, {1040, 300});
    PanelImage(strip.gameObject(), colors::Cream.WithAlpha(0.92f), 48.f);

    GameObject& food = Fill(counter, "Food").gameObject();
    shop.foodAvailable = &food;
    auto& previous = SmallButton(food, "Previous", {-230, kRestY}, {120, 120}, colors::Sky, "<", 70.f);
    auto& next = SmallButton(food, "Next", {230, kRestY}, {120, 120}, colors::Sky, ">", 70.f);
    previous.onClick.AddListener([&shop] { shop.PreviousItem(); });
    next.onClick.AddListener([&shop] { shop.NextItem(); });
    shop.previousItemButton = &previous.gameObject();
    shop.nextItemButton = &next.gameObject();
    LabelStyle nameStyle;
    nameStyle.size = 44.f;
    RectTransform& name = Place(food, "Name", {0.5f, 0}, {0.5f, 0.5f}, {0, 62}, {560, 64});
    // The label starts blank; the shop gets the pointer through which to write the entry's name.
    shop.foodName = &Label(name.gameObject(), "", nameStyle);

    // The handle lies in a canvas-sized shelf anchored at the bottom centre (its position is
    // the finger's canvas point); the mouth's target is measured from the canvas centre.
    GameObject& shelf = Fill(food, "Shelf").gameObject();
    RectTransform& item = Place(shelf, "Item", {0.5f, 0}, {0.5f, 0.5f}, {0, kRestY}, {190, 190});
    shop.foodImage = &item.gameObject().AddComponent<engine::ui::Image>();
    shop.foodImage->preserveAspect = true;
    auto& drag = item.gameObject().AddComponent<DragObject>();
    // The same point as the item's placement above, in the same bottom-centre coordinates. Change
    // both together, or the picture's first position and its recorded origin differ.
    drag.ogPos = {0, kRestY};
    drag.canvasGroup = &item.gameObject().AddComponent<engine::ui::CanvasGroup>();
    // Two zero-sized markers span the target box, measured from the canvas centre: x from -260 to
    // 260 and y from -640 to -180. Its middle is (0, (-640 - 180) / 2) = (0, -410), so moving a
    // corner means moving "Mouth" as well.
    drag.downLeft = &Place(food, "MouthDownLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {-260, -640}, {0, 0});
    drag.upRight = &Place(food, "MouthUpRight", {0.5f, 0.5f}, {0.5f, 0.5f}, {260, -180}, {0, 0});
    // The middle of the target, where a script drops food.
    Place(food, "Mouth", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -410}, {0, 0});
    drag.onInside.AddListener([&shop] { shop.OpenMouth(); });
    shop.dragObject = &drag;

    RectTransform& empty = Place(counter, "Empty", {0.5f, 0}, {0.5f, 0.5f}, {-40, kRestY}, {620, 200});
    LabelStyle emptyStyle;
    emptyStyle.size = 44.f;
    emptyStyle.color = colors::Ink;
    emptyStyle.outline = false;
    Label(empty.gameObject(), look.emptyText, emptyStyle);
    shop.noFoodAvailable = &empty.gameObject();

    auto& store = SmallButton(counter, "StoreButton", {415, kRestY}, {170, 120}, colors::Green, "TIENDA", 40.f);
    auto& close = SmallButton(counter, "Close", {-430, kRestY}, {110, 110}, colors::Rose, "X", 56.f);
    // The store does not exist yet, because BuildCounter runs before BuildStore. The callback
    // therefore keeps the root and looks the store up at the click.
    GameObject* rootPtr = &root;
    store.onClick.AddListener([rootPtr] {
        if (engine::Transform* s = rootPtr->transform().Find("Store")) s->gameObject().SetActive(true);
    });
    // Hides the counter alone; the root and the store beside it keep their state.
    close.onClick.AddListener([&counter] { counter.SetActive(false); });
}

void BuildStoreCard(GameObject& page, ShopManagement& shop, const StoreItemInfo& info, int slot,
                    const ShopScreenLook& look) {
    // Even slots go left and odd ones right, and the integer division gives the row: slot 0 lies
    // at (-215, 290), slot 3 at (215, -75), slot 5 at (215, -440). Rows are 365 apart for cards
    // 340 high, which leaves a gap of 25.
    const float x = slot % 2 == 0 ? -215.f : 215.f, y = 290.f - float(slot / 2) * 365.f;
    RectTransform& card = Place(page, info.itemName, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {400, 340});
    PanelImage(card.gameObject(), Color::Hex(0xFFE9C9), 36.f);
    RectTransform& picture = Place(card.gameObject(), "Picture", {0.5f, 1}, {0.5f, 1}, {0, -12}, {150, 150});
    ArtImage(picture.gameObject(), look.picture(info)).preserveAspect = true;
    LabelStyle nameStyle;
    nameStyle.size = 40.f;
    RectTransform& name = Place(card.gameObject(), "Name", {0.5f, 1}, {0.5f, 1}, {0, -168}, {380, 50});
    Label(name.gameObject(), info.itemName, nameStyle);
    RectTransform& coin = Place(card.gameObject(), "Coin", {0.5f, 0}, {0.5f, 0.5f}, {-150, 55}, {60, 60});
    ArtImage(coin.gameObject(), art::CoinIcon());
    LabelStyle priceStyle;
    priceStyle.size = 44.f;
    priceStyle.color = colors::Ink;
    priceStyle.outline = false;
    priceStyle.alignment = engine::ui::TextAnchor::MiddleLeft;
    RectTransform& price = Place(card.gameObject(), "Price", {0.5f, 0}, {0.5f, 0.5f}, {-40, 55}, {120, 60});
    Label(price.gameObject(), std::to_string(info.itemPrice), priceStyle);
    RectTransform& buyRect = Place(card.gameObject(), "Buy", {0.5f, 0}, {0.5f, 0.5f}, {95, 55}, {170, 90});
    auto& buy = ArtButton(buyRect.gameObject(), colors::Green, "COMPRAR", 34.f);
    auto& item = card.gameObject().AddComponent<StoreItem>();
    item.shopManagement = &shop;
    // Assigned by value, so the card holds its own StoreItemInfo and not a reference into the
    // catalogue.
    item.itemInfo = info;
    // The result can be ignored here, since BuyItem itself raises the pop-up when the payment
    // fails.
    buy.onClick.AddListener([&item] { item.BuyItem(); });
}

// Runs after BuildCounter, so the store is the later sibling and lies over the counter.
void BuildStore(GameObject& root, ShopManagement& shop, const ShopCatalogue& catalogue, const ShopScreenLook& look) {
    GameObject& store = Fill(root, "Store").gameObject();
    SolidImage(store, Color{0, 0, 0, 0.55f});
    RectTransform& panelRect = Place(store, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {960, 1420});
    GameObject& panel = panelRect.gameObject();
    PanelImage(panel, colors::Cream, 56.f);
    LabelStyle titleStyle;
    titleStyle.size = 80.f;
    titleStyle.color = colors::Title;
    RectTransform& title = Place(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {700, 100});
    Label(title.gameObject(), look.storeTitle, titleStyle);
    RectTransform& closeRect = Place(panel, "Close", {1, 1}, {0.5f, 0.5f}, {-40, -40}, {110, 110});
    ArtButton(closeRect.gameObject(), colors::Rose, "X").onClick.AddListener([&store] { store.SetActive(false); });

    auto& tabs = panel.AddComponent<ShopTabs>();
    // Rounds up: 13 items at 6 a page give (13 + 5) / 6 = 3 pages, and 6 items give 1. An empty
    // catalogue would give 0, so the maximum keeps one blank page and its tab.
    const int pages = std::max(1, int((catalogue.items.size() + kStoreItemsPerPage - 1) / kStoreItemsPerPage));
    for (int p = 0; p < pages; ++p) {
        RectTransform& page = Place(panel, "Page" + std::to_string(p), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 1200});
        for (int s = 0; s < kStoreItemsPerPage; ++s) {
            // Page 1, slot 2 is item 8. Slots past the last item stay empty on the final page.
            const size_t i = size_t(p * kStoreItemsPerPage + s);
            if (i < catalogue.items.size()) BuildStoreCard(page.gameObject(), shop, catalogue.items[i], s, look);
        }
        // Pages are appended in order, so a page's position in the list equals the p its button
        // passes to ActivateTab.
        tabs.tabs.push_back(&page.gameObject());
        // Centres the row of tabs about the panel's middle: three pages give -140, 0 and 140, two
        // give -70 and 70.
        const float x = (float(p) - float(pages - 1) / 2.f) * 140.f;
        RectTransform& tabRect = Place(panel, "Tab" + std::to_string(p + 1), {0.5f, 0}, {0.5f, 0.5f}, {x, 62}, {120, 90});
        // The page number is captured by value because p changes with each pass of the loop; the
        // component is captured by reference.
        ArtButton(tabRect.gameObject(), colors::Orange, std::to_string(p + 1), 50.f).onClick.AddListener(
            [&tabs, p] { tabs.ActivateTab(p); });
    }
    // Needs the full list: the pages were left as placed until now, and this call hides all but
    // the first.
    tabs.ActivateTab(0);
    store.SetActive(false);
}

}  // namespace

ShopManagement& BuildShopScreen(GameObject& canvas, const ShopCatalogue& catalogue, const ShopScreenLook& look) {
    GameObject& root = Fill(canvas, look.rootName).gameObject();
    auto& shop = root.AddComponent<ShopManagement>();
    shop.shopName = catalogue.shopName;
    shop.rejectIfFull = catalogue.rejectIfFull;
    // Keyed by itemImageName, not by the itemName that the store cards show.
    for (const auto& info : catalogue.items) shop.foodSprites.emplace(info.itemImageName, look.picture(info));
    BuildCounter(root, shop, look);
    BuildStore(root, shop, catalogue, look);
    // BuildCounter has just made this child, so the lookup is used without a null check and relies
    // on the name matching. BuildStore has already hidden its own part.
    root.transform().Find("Counter")->gameObject().SetActive(false);
    return shop;
}

// Visits both shops, so that opening one closes the other. With the kitchen's counter showing,
// "LabShop" hides it and shows the laboratory's; the same call again hides that one. A name
// matching neither shop hides both.
void ToggleShopCounter(GameObject& canvas, const char* rootName) {
    for (const char* name : {"KitchenShop", "LabShop"}) {
        engine::Transform* counter = canvas.transform().Find(std::string(name) + "/Counter");
        if (!counter) continue;
        // The comparison goes through std::string to match the text and not the pointers. The
        // counter's own flag is read before SetActive changes it, which is what makes the call a
        // toggle.
        const bool show = std::string(name) == rootName && !counter->gameObject().activeSelf();
        counter->gameObject().SetActive(show);
        // Over whatever the house built after the shops.
        if (show) counter->parent()->SetAsLastSibling();
    }
}

}  // namespace pofo
