// The shops and the potion lab in the real game, headless: buying with coins and the offer
// when short, the inventory across a restart and a prize added to it, feeding at the mouth
// (refused when full), and the potion show with its lasting effect after the house reloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessRun.h"

namespace {

// Buys, feeds, drinks potions and dresses Pofo in scripted runs, and checks coins, inventory and
// looks after each step. Scripts are joined from the shared openings and a part of their own,
// which has to start from the room the opening leaves on screen. Many of them quit or kill the
// game halfway and restart it, so that what is checked afterwards can only come from stored data.
// Numbers that need a tolerance are printed near the end and read from the output by After.
const char* kClock = "--clock 2025-06-15T10:00:00";
// A named Pofo's first visit of the day opens the daily roulette; these runs close it.
const char* kOpen = R"(
console pref set-string playerName Pofo
advance 8
tap Canvas/Roulette/Panel/Card/Close
)";

// The wardrobe is in the bedroom, the room before the bathroom.
const char* kOpenWardrobe = R"(
tap Canvas/PlayMode/RoomUI/PrevRoom
advance 1
tap Canvas/PlayMode/RoomUI/Room2/ShopEntry/WardrobeButton
advance 0.5
)";

// Reads the number behind the last `key` in the output, so an earlier print of the same key does
// not matter; strtof stops at the first character that is not part of the number.
float After(const std::string& out, const std::string& key) {
    size_t at = out.rfind(key);
    // A missing key gives -1, which lies outside every range the tests accept, so it fails the
    // check instead of passing as 0.
    return at == std::string::npos ? -1.f : std::strtof(out.c_str() + at + key.size(), nullptr);
}

TEST(ShopScenario, BuyingTwiceCostsTwiceAndTheInventoryOutlivesARestartAndShortCoinsShowTheOffer) {
    auto dir = TempDir("shop-buy");
    // One Pan costs 10, so 1050 coins become 1040 and then 1030, and both the coins and the two
    // Pans must come back after the restart. With 0 coins the purchase is refused, the inventory
    // stays at two and the offer appears.
    auto r = RunPofo(dir, std::string(kOpen) + R"(
console pref set-int Money 1050
expect shop buy Kitchen Pan == bought Pan coins=1040
expect shop buy Kitchen Pan == bought Pan coins=1030
expect inventory Kitchen == Pan x2
quit
restart
advance 8
expect inventory Kitchen == Pan x2
expect money == 1030
console pref set-int Money 0
expect shop buy Kitchen Pan == refused Pan coins=0
advance 1
expect popup == MONEDAS INSUFICIENTES! | No tienes suficientes MONEDAS! Quieres ver un anuncio por 100 MONEDAS? | VER ANUNCIO!
expect inventory Kitchen == Pan x2
quit
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

// The forced add lifts Pan from 3 to 5 and must leave Pan Dulce at 1, although that name begins
// with Pan too. At a hunger value of 0.93 the food is refused and none is used up; at 0.5 one Pan
// is eaten and 4 remain.
TEST(ShopScenario, AForcedAddRaisesOnlyItsOwnLineAndFoodAtTheMouthFeedsUnlessFull) {
    auto dir = TempDir("shop-feed");
    // Saved: "Pan,…,3" and "Pan Dulce,…,1".
    auto r = RunPofo(dir, R"(
console pref set-string KitchenItems UGFuLDEwLEZvb2RCcmVhZCwxLTEtMSwwLjEsMwpQYW4gRHVsY2UsMTUsRm9vZFN3ZWV0QnJlYWQsMS0xLTEsMC4xNSwx
)" + std::string(kOpen) + R"(
expect inventory Kitchen force Pan 2 == Pan x5; Pan Dulce x1
# the kitchen is the room after the bathroom
tap Canvas/PlayMode/RoomUI/NextRoom
advance 1
tap Canvas/PlayMode/RoomUI/Room4/ShopEntry/KitchenButton
advance 0.5
console need hunger 0.93
drag Canvas/KitchenShop/Counter/Food/Shelf/Item Canvas/KitchenShop/Counter/Food/Mouth
advance 0.5
expect sound last == No
expect inventory Kitchen == Pan x5; Pan Dulce x1
advance 2
console need hunger 0.5
drag Canvas/KitchenShop/Counter/Food/Shelf/Item Canvas/KitchenShop/Counter/Food/Mouth
advance 0.5
expect sound last == Nom
expect inventory Kitchen == Pan x4; Pan Dulce x1
expect text Canvas/KitchenShop/Counter/Food/Name == Pan x4
console needs
quit
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // One Pan raises the value by 0.1, from 0.5 to 0.6; the tolerance leaves room for small
    // changes while time passes.
    EXPECT_NEAR(After(r.out, "hunger="), 0.6f, 0.005f);
}

TEST(ShopScenario, TheSquarePotionKillsPofoOnScreenAndTheHouseShowsItSquareUntilTheSameOneAgain) {
    auto dir = TempDir("shop-potion");
    // The waits follow the show: the explosion is up at 4.1 s, the notice at 7.5 s, and its button
    // is tapped 4 s later. The new shape is stored before all this, so the show does not decide
    // the result. Taking 0.8 a second time turns Square back into Circle, and 1.6 switches expired
    // mode on.
    auto r = RunPofo(dir, std::string(kOpen) + R"(
console need happiness 0.2
console potion 0.8
# stored at once, before the show
expect pet == state=Normal shape=Square skibidi=0 rtx=0 expired=0 mouth=closed
advance 4.1
expect potion == explosion POCION CUADRADA
screenshot )" + dir + R"(/peak.png
advance 3.4
expect potion == notice POCION CUADRADA
expect text PotionShow/FinalPopup/Card/Text == Mataste a Pofo con POCION CUADRADA!
advance 4
tap PotionShow/FinalPopup/Card/Button
advance 8
expect potion == none
expect pet == state=Normal shape=Square skibidi=0 rtx=0 expired=0 mouth=closed
console needs
screenshot )" + dir + R"(/square.png
console potion 0.8
expect pet == state=Normal shape=Circle skibidi=0 rtx=0 expired=0 mouth=closed
console potion 1.6
advance 7
expect potion == done POCION VENCIDA
expect pet == state=Normal shape=Circle skibidi=0 rtx=0 expired=1 mouth=closed
quit
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // Happiness was set to 0.2 before the potion, so a value near 1 must come from the potion and
    // has outlasted the return to the house.
    EXPECT_GT(After(r.out, "happiness="), 0.99f);
    EXPECT_TRUE(std::filesystem::exists(dir + "/peak.png"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/square.png"));
}

TEST(ShopScenario, AWearableIsBoughtInTheClothingShopWornAtHomeAndOutlivesAKillAfterAFocusLoss) {
    auto dir = TempDir("shop-wardrobe");
    // At home the buy button only points to the clothing shop. There the Corona costs 250, which
    // takes 1050 coins to 800, and buying does not put it on: that takes the equip button back in
    // the bedroom. A kill leaves no time for saving, so the hat has to be stored by the time the
    // focus is lost.
    auto r = RunPofo(dir, std::string(kOpen) + R"(
console pref set-int Money 1050
)" + kOpenWardrobe + R"(
tap Canvas/Wardrobe/Panel/TabGORROS
advance 0.5
tap Canvas/Wardrobe/Panel/PageGORROS/Corona/BuyButton
advance 1
expect popup == AVISO | Debes ir a la tienda de ropa para comprar este item | OK
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 1
tap Canvas/Wardrobe/GoToStore
advance 3
expect scene == ClothingShop
tap Canvas/Wardrobe/Panel/TabGORROS
advance 0.5
tap Canvas/Wardrobe/Panel/PageGORROS/Corona/BuyButton
advance 0.5
expect text Canvas/Wardrobe/Panel/PageGORROS/Corona/EquipButton/Text == COMPRADO
expect money == 800
tap Canvas/Casa
advance 8
# back in the bedroom it left from
tap Canvas/PlayMode/RoomUI/Room2/ShopEntry/WardrobeButton
advance 0.5
tap Canvas/Wardrobe/Panel/TabGORROS
advance 0.5
tap Canvas/Wardrobe/Panel/PageGORROS/Corona/EquipButton
advance 0.5
expect text Canvas/Wardrobe/Panel/PageGORROS/Corona/EquipButton/Text == QUITAR
focus off
kill
restart
advance 8
expect look == hue=0 gold=0 black=0 hologram=0 worn=Accessory:-1,Face:-1,Hat:1,Shirt:-1 shirt=0 team=0 teamName=Undefined shirtOn=none
quit
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
}

TEST(ShopScenario, TeamAndPrintedShirtsShareTheShirtTheHueIsPickedAndTheDrugMixFollowsARestart) {
    auto dir = TempDir("shop-shirts");
    // The two shirts cost 560 together, from 2000 to 1440. Putting on the printed one turns the
    // Boca button back to EQUIPAR, as both use the one Shirt place. The team number 3 stays stored
    // all the same, and shirtOn tells which of the two is really shown. The hue and the drug
    // setting are changed last and have to survive the kill as well.
    auto r = RunPofo(dir, std::string(kOpen) + R"(
console pref set-int Money 2000
console scene load ClothingShop
advance 3
tap Canvas/Wardrobe/Panel/TabFUTBOL
advance 0.5
tap Canvas/Wardrobe/Panel/PageFUTBOL/Camiseta_Boca/BuyButton
tap Canvas/Wardrobe/Panel/TabDISEÑOS
advance 0.5
tap Canvas/Wardrobe/Panel/PageDISEÑOS/Remera_Planeta/BuyButton
advance 0.5
expect money == 1440
tap Canvas/Casa
advance 8
)" + kOpenWardrobe + R"(
tap Canvas/Wardrobe/Panel/TabFUTBOL
advance 0.5
tap Canvas/Wardrobe/Panel/PageFUTBOL/Camiseta_Boca/EquipButton
advance 0.5
expect look == hue=0 gold=0 black=0 hologram=0 worn=Accessory:-1,Face:-1,Hat:-1,Shirt:7 shirt=0 team=3 teamName=Boca shirtOn=team:Boca
tap Canvas/Wardrobe/Panel/TabDISEÑOS
advance 0.5
tap Canvas/Wardrobe/Panel/PageDISEÑOS/Remera_Planeta/EquipButton
advance 0.5
expect text Canvas/Wardrobe/Panel/PageDISEÑOS/Remera_Planeta/EquipButton/Text == QUITAR
tap Canvas/Wardrobe/Panel/TabFUTBOL
advance 0.5
expect text Canvas/Wardrobe/Panel/PageFUTBOL/Camiseta_Boca/EquipButton/Text == EQUIPAR
tap Canvas/Wardrobe/Panel/ColorButton
advance 0.5
drag Canvas/Wardrobe/ColorPalette/Panel/Hue/HandleArea/Handle Canvas/Wardrobe/ColorPalette/Panel/Done
advance 0.5
console look
tap Canvas/Wardrobe/ColorPalette/Panel/Done
tap Canvas/Wardrobe/Panel/Close
advance 0.5
screenshot )" + dir + R"(/planet.png
console pref set-int _DEffect 1
focus off
kill
restart
advance 8
expect look == hue=0.5 gold=0 black=0 hologram=0 worn=Accessory:-1,Face:-1,Hat:-1,Shirt:6 shirt=5 team=3 teamName=Boca shirtOn=design:5
console fx
quit
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The hue was 0 before the drag, so a clear distance from 0 is enough here; the script itself
    // checks that 0.5 is there after the restart.
    EXPECT_GT(After(r.out, "hue="), 0.3f) << "the drag moved the hue";
    // `console fx` runs after the restart, so the mix must have been set from the stored value of
    // _DEffect.
    EXPECT_NE(r.out.find("snapshot=1:Drug@1.00"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/planet.png"));
}

}  // namespace
