/*
 * Drives a kitchen shop from outside, by buying through its cards, dropping the shown entry and
 * calling its list methods, and compares three views of one stock: the live items, the text on
 * screen and the saved lines. Saved stock has to be in place before the shop's first frame, when
 * it is loaded. Clearing the world and building the kitchen again acts as a restart, because the
 * preferences outlive the objects.
 */
#include "ShopFixture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/shop/StoreItem.h"
#include "game/ui/DragObject.h"

namespace shoptest {
namespace {

// The path goes through Page0, so the item asked for has to be on the first page of the store.
StoreItem& Card(ShopManagement& shop, const std::string& name) {
    engine::Transform* t = shop.transform().Find("Store/Panel/Page0/" + name);
    EXPECT_TRUE(t) << name;
    return *t->gameObject().GetComponent<StoreItem>();
}

// Condenses the view into one string: "<" means an entry lies before the shown one and ">" that
// one follows, so "Pan x2 >" is the first of several.
std::string Shown(const ShopManagement& shop) {
    if (!shop.foodAvailable->activeSelf()) return "empty";
    return shop.foodName->text() + (shop.previousItemButton->activeSelf() ? " <" : "") +
           (shop.nextItemButton->activeSelf() ? " >" : "");
}

// Lets the shown entry go over Pofo's mouth (or beside it).
void Drop(ShopManagement& shop, bool onTheMouth) {
    // Placing the picture and raising the event by hand plays the end of a drag without touches; a
    // height of 500 hits the mouth, 175 misses it.
    engine::ui::RectTransform::Of(shop.dragObject->gameObject())->SetAnchoredPosition({0, onTheMouth ? 500.f : 175.f});
    shop.dragObject->onDragEnd.Invoke();
}

TEST_F(ShopFixture, BuyingTwiceGivesOneEntryOfTwoAndSurvivesARestart) {
    Prefs::SetInt("Money", 1050);
    ShopManagement& shop = Kitchen();
    EXPECT_EQ(Shown(shop), "empty");
    EXPECT_TRUE(Card(shop, "Pan").BuyItem());
    EXPECT_TRUE(Card(shop, "Pan").BuyItem());
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 1050 - 2 * kPan.itemPrice);
    EXPECT_EQ(Shown(shop), "Pan x2");
    // The second purchase raised the amount in the same line instead of adding another: 1050 - 2 *
    // 10 leaves 1030 coins and one entry of two.
    EXPECT_EQ(SavedText(), "Pan,10,FoodBread,1-1-1,0.1,2");
    EXPECT_TRUE(Card(shop, "Pan Dulce").BuyItem());
    EXPECT_EQ(Shown(shop), "Pan Dulce x1 <");  // the new entry shows

    // Only the objects go; the stored text stays and feeds the next kitchen, which opens on the
    // first entry rather than the one last shown.
    World::Clear();
    ShopManagement& again = Kitchen();
    ASSERT_EQ(again.items.size(), 2u);
    EXPECT_EQ(again.items[0].amount, 2);
    EXPECT_EQ(Shown(again), "Pan x2 >");
}

TEST_F(ShopFixture, ShortOfCoinsTheOfferShowsAndNothingChanges) {
    Prefs::SetInt("Money", 0);
    Save("Pan,10,FoodBread,1-1-1,0.1,1");
    ShopManagement& shop = Kitchen();
    EXPECT_FALSE(Card(shop, "Pan").BuyItem());
    Frame();
    // The 24 characters cover the title and the bar after it, leaving the rest of the offer's
    // wording unchecked.
    EXPECT_EQ(PopUp().substr(0, 24), "MONEDAS INSUFICIENTES! |");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 0);
    EXPECT_EQ(Shown(shop), "Pan x1");
    EXPECT_EQ(SavedText(), "Pan,10,FoodBread,1-1-1,0.1,1");
}

TEST_F(ShopFixture, BeforeItLoadsTheShopWritesOnlyToTheSavedTextAndNeverOverIt) {
    Save("Queso,20,FoodCheese,1-1-1,0.2,2");
    ShopManagement& shop = Kitchen(/*start=*/false);
    // Not loaded yet, the live list lacks the cheese, so the prize is appended to the saved text
    // and SaveObjects must not write that list over it.
    Card(shop, "Pan").AddItem();  // a prize before the first frame
    shop.SaveObjects();
    EXPECT_EQ(SavedText(), "Queso,20,FoodCheese,1-1-1,0.2,2\nPan,10,FoodBread,1-1-1,0.1,1");
    World::Clear();  // destroyed before it ever started
    EXPECT_EQ(SavedText(), "Queso,20,FoodCheese,1-1-1,0.2,2\nPan,10,FoodBread,1-1-1,0.1,1");

    // Loaded, a prize from outside goes into the live list, so its next save keeps it.
    ShopManagement& live = Kitchen();
    ASSERT_TRUE(InventoryText::AddToShop("Kitchen", kPan, 2));
    // The cheese was saved first and takes index 0; the pan had 1 and gains 2.
    EXPECT_EQ(live.items[1].amount, 3);
    live.SaveObjects();
    EXPECT_EQ(SavedText(), "Queso,20,FoodCheese,1-1-1,0.2,2\nPan,10,FoodBread,1-1-1,0.1,3");
}

TEST_F(ShopFixture, FoodDroppedOnTheMouthIsEatenUnlessPofoIsFull) {
    Save("Pan,10,FoodBread,1-1-1,0.1,2");
    ShopManagement& shop = Kitchen();
    std::vector<float> eaten;
    shop.onFoodConsumed.AddListener([&](float n) { eaten.push_back(n); });

    // Hunger counts upwards to full: at 0.93 the pan is refused, at 0.5 it is eaten.
    Prefs::SetFloat("Hunger", 0.93f);
    Drop(shop, true);
    EXPECT_TRUE(eaten.empty());
    EXPECT_EQ(Shown(shop), "Pan x2");
    // A refused drop must neither lose the listener, which would end feeding, nor add a second
    // one, which would feed twice.
    EXPECT_EQ(shop.dragObject->onDragEnd.Count(), 1u);  // still offered

    Prefs::SetFloat("Hunger", 0.5f);
    Drop(shop, false);  // let go beside the mouth
    EXPECT_TRUE(eaten.empty());
    Drop(shop, true);
    EXPECT_EQ(eaten, std::vector<float>{0.1f});
    EXPECT_EQ(Shown(shop), "Pan x1");
    EXPECT_EQ(SavedText(), "Pan,10,FoodBread,1-1-1,0.1,1");
    // The picture goes back to its starting place, ready for the next unit.
    EXPECT_EQ(engine::ui::RectTransform::Of(shop.dragObject->gameObject())->anchoredPosition(), shop.dragObject->ogPos);

    // A shop that does not refuse feeds a full pet.
    World::Clear();
    BuildPopUpCanvas(ShellContent{});
    Prefs::SetFloat("Hunger", 1.f);
    ShopManagement& lab = Kitchen(true, /*rejectIfFull=*/false);
    lab.onFoodConsumed.AddListener([&](float n) { eaten.push_back(n); });
    Drop(lab, true);
    EXPECT_EQ(eaten.size(), 2u);
}

TEST_F(ShopFixture, EatingTheLastUnitShowsTheEntryBeforeOrTheEmptyView) {
    Save("Pan,10,FoodBread,1-1-1,0.1,1\nPan Dulce,15,FoodSweetBread,1-1-1,0.15,1");
    ShopManagement& shop = Kitchen();
    int updates = 0;
    // Added after the kitchen has started, so the first display is not counted: NextItem raises
    // one update and eating the last sweet bread the other.
    shop.onUpdatedUI.AddListener([&] { ++updates; });
    shop.NextItem();
    EXPECT_EQ(Shown(shop), "Pan Dulce x1 <");
    shop.ConsumeItem(kPanDulce);
    EXPECT_EQ(Shown(shop), "Pan x1");
    EXPECT_EQ(updates, 2);
    shop.ConsumeItem(kPan);
    EXPECT_EQ(Shown(shop), "empty");
    EXPECT_TRUE(shop.noFoodAvailable->activeSelf());
    EXPECT_EQ(shop.currentItemIndex, -1);
    EXPECT_EQ(updates, 2);  // not raised for the empty view
    EXPECT_EQ(Prefs::GetString("KitchenItems"), "");
    shop.ConsumeItem(kPan);  // absent: logged, nothing else
    EXPECT_EQ(shop.items.size(), 0u);
    shop.AddItem(kStew);
    // The index was -1, and the first item added to an empty list becomes the shown one.
    EXPECT_EQ(Shown(shop), "Guiso Sospechoso x1");
}

TEST_F(ShopFixture, TheDeadlyPotionsAreNamedInRed) {
    // The two lines differ by one letter in the name, so the red depends on the whole name and not
    // on the shared picture or a common beginning.
    Save("Veneno,200,PotionToxic,0.3-1-0.2,0.6,1\nVenenos,200,PotionToxic,0.3-1-0.2,0.6,1");
    ShopManagement& shop = Kitchen();
    EXPECT_EQ(shop.foodName->color, (engine::Color{1, 0, 0, 1}));
    shop.NextItem();
    EXPECT_EQ(shop.foodName->color, (engine::Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace shoptest
