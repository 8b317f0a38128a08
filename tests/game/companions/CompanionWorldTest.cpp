// The companions in a small world: buying a crate, the reveal and claiming, the follower
// between rooms, the collection entries and the accessories bought per companion.
#include <cmath>

#include "CompanionFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/companions/CompanionScreens.h"
#include "game/companions/CompanionsInstall.h"
#include "game/companions/DisableMascotStoreButton.h"
#include "game/companions/MascotAccesoryItem.h"
#include "game/companions/MascotEquip.h"
#include "game/companions/MascotLootboxCrate.h"
#include "game/companions/MascotLootboxStoreItem.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAccesories.h"
#include "game/companions/PetAnimation.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"

namespace comptest {
namespace {

constexpr float kRoomWidth = 10.8f;

// Borrowed pointers to components of one game object. They are valid only until that object is
// destroyed.
struct Companion {
    PetFollowPlayer* follow;
    PetAppereance* look;
    PetAccesories* acs;
    PetAnimation* anim;
};

// The house's own companion object, over rooms 10.8 units apart with the same spots in each.
Companion BuildCompanion(const PetCatalogue& cat) {
    PetFollowPlayer& follow = BuildCompanionObject(cat);
    // Each of the nine rooms gets a left spot 2.5 units before its centre, a right spot 3 units
    // after it, and its floor at y = -5.
    follow.petRoomPos = std::vector<PetRoomPos>(9, PetRoomPos{-2.5f, 3.f, -5.f});
    // Room 3 is centred on x = 0, so room 4 is at 10.8 and its left spot at 8.3. The positions
    // expected further down follow from this.
    follow.roomCentreX = [](int room) { return float(room - 3) * kRoomWidth; };
    GameObject& g = follow.gameObject();
    return {&follow, g.GetComponent<PetAppereance>(), g.GetComponent<PetAccesories>(), g.GetComponent<PetAnimation>()};
}

struct CompanionWorld : CompanionFixture {
    GameObject* canvas = nullptr;
    void SetUp() override {
        // The base set-up runs first because it clears the world, and the canvas has to be made
        // after that.
        CompanionFixture::SetUp();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
};

TEST_F(CompanionWorld, BuyingACrateTakesItsPriceDropsItAndClosesTheShopShortCoinsChangeNothing) {
    Companion c = BuildCompanion(Shipped());
    c.follow->InstantPosition(3, true);
    PetKeys::SetCurrent(PetSpecie::Cat, "Cat_Tabby");
    GameObject& shop = BuildCrateShop(*canvas, Shipped());
    BuildLootboxScreen(*canvas, Shipped());
    shop.SetActive(true);
    Frame();
    auto offers = shop.GetComponentsInChildren<MascotLootboxStoreItem>(true);
    ASSERT_EQ(offers.size(), 5u);
    MascotLootboxStoreItem* cat = offers[0];
    ASSERT_EQ(cat->petSpecie, PetSpecie::Cat);

    // One coin below the price is the closest amount that must still be refused.
    EconomySystem::SetCurrency("Money", cat->itemPrice - 1);
    EXPECT_STREQ(cat->BuyItem(), "refused");
    Seconds(0.5);
    EXPECT_NE(PopUp().find("MONEDAS INSUFICIENTES!"), std::string::npos) << PopUp();
    // A refusal leaves everything as it was: the coins, the companion that is out and the room
    // without a crate.
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), cat->itemPrice - 1);
    EXPECT_TRUE(PetKeys::HasCurrent());
    EXPECT_EQ(MascotLootboxCrate::instance, nullptr);
    PopUpManager::instance()->Hide();

    // The 40 coins on top make the exact charge visible and show later that nothing more was
    // taken.
    EconomySystem::SetCurrency("Money", cat->itemPrice + 40);
    EXPECT_STREQ(cat->BuyItem(), "bought");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 40);
    // These changes are checked before another frame runs, so BuyItem makes them itself: the crate
    // is saved as pending, the current companion is cleared and hidden, the shop closes and its
    // buttons go off.
    EXPECT_EQ(PetKeys::PendingCrate(), PetSpecie::Cat);
    EXPECT_FALSE(PetKeys::HasCurrent());
    EXPECT_FALSE(c.follow->gameObject().activeSelf());
    EXPECT_FALSE(shop.activeSelf());
    for (auto* b : DisableMascotStoreButton::instance->buttons) EXPECT_FALSE(b->interactable());
    ASSERT_NE(MascotLootboxCrate::instance, nullptr);
    // It falls onto the companion's left spot.
    Frame();
    // Room 3 is centred on 0, so this is -2.5.
    const float restX = c.follow->GetSide(3, true).x;
    // One frame into the fall the crate is still more than a unit above the floor at -5.
    EXPECT_GT(MascotLootboxCrate::instance->transform().position().y, -5.f + 1.f);
    Seconds(0.8);
    EXPECT_TRUE(MascotLootboxCrate::instance->landed());
    EXPECT_NEAR(MascotLootboxCrate::instance->transform().position().x, restX, 1e-4);
    EXPECT_NEAR(MascotLootboxCrate::instance->transform().position().y, -5.f, 1e-4);
    // A second crate cannot be bought while one lies in the room.
    EXPECT_STREQ(cat->BuyItem(), "disabled");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 40);

    // Opening hands over to the reveal: the crate leaves the room, the shop buttons work again and
    // the box starts dropping.
    MascotLootboxCrate::instance->TryOpenCrate();
    Frame();
    EXPECT_EQ(MascotLootboxCrate::instance, nullptr);
    for (auto* b : DisableMascotStoreButton::instance->buttons) EXPECT_TRUE(b->interactable());
    EXPECT_EQ(OpenLootbox::instance->phase(), OpenLootbox::Phase::Dropping);
    // Still pending until claimed.
    EXPECT_EQ(PetKeys::PendingCrate(), PetSpecie::Cat);
}

TEST_F(CompanionWorld, ACrateThatCannotBeDrawnIsNotSoldAndItsButtonStaysOff) {
    // One catalogue has too few companions, the other has three but no weights at all, so each
    // breaks a different condition for a draw.
    PetCatalogue two = SmallCatalogue({{"A", PetCategory::Common}, {"B", PetCategory::Rare}}, {{PetCategory::Common, 1}});
    PetCatalogue zero = SmallCatalogue({{"A", PetCategory::Common}, {"B", PetCategory::Rare}, {"C", PetCategory::Epic}}, {});
    for (const PetCatalogue* cat : {&two, &zero}) {
        Companion c = BuildCompanion(*cat);
        GameObject& shop = BuildCrateShop(*canvas, *cat);
        Frame();
        auto* offer = shop.GetComponentsInChildren<MascotLootboxStoreItem>(true).at(0);
        // The crates in these catalogues cost 100, so a lack of coins cannot be the reason for the
        // refusal.
        EconomySystem::SetCurrency("Money", 1000);
        EXPECT_STREQ(offer->BuyItem(), "disabled");
        EXPECT_EQ(EconomySystem::GetCurrentMoney(), 1000);
        EXPECT_FALSE(PetKeys::PendingCrate());
        EXPECT_FALSE(DisableMascotStoreButton::instance->buttons.at(0)->interactable());
        // Both objects go at once, so the second pass finds just its own shop, button list and
        // companion.
        GameObject::DestroyImmediate(&shop);
        GameObject::DestroyImmediate(&c.follow->gameObject());
    }
}

TEST_F(CompanionWorld, TheRevealShowsRarityAndNameClaimingUnlocksEquipsAndAllowsOneRedraw) {
    Companion c = BuildCompanion(Shipped());
    c.follow->gameObject().SetActive(false);
    GameObject& root = BuildLootboxScreen(*canvas, Shipped());
    Frame();
    OpenLootbox& box = *root.GetComponent<OpenLootbox>();
    // No crate was bought here, so the pending one is written by hand to let the claim clear it.
    PetKeys::SetPendingCrate(PetSpecie::Dog);
    int ads = 0;
    PopUpManager::rewardedAds = [&ads](PopUpManager::Action reward, PopUpManager::Action) {
        ++ads;
        if (reward) reward();
    };
    box.OpenLootboxAnim(PetSpecie::Dog, std::nullopt, true);
    // The winner is settled when the box opens, before any animation; the shuffle only leads up to
    // it.
    ASSERT_GE(box.winnerInd, 0);
    Seconds(1.0);
    EXPECT_EQ(box.phase(), OpenLootbox::Phase::Dropping);
    Seconds(1.0);
    EXPECT_EQ(box.phase(), OpenLootbox::Phase::Shuffling);
    // The name stays empty during the shuffle, so the result is not given away early.
    EXPECT_EQ(box.petName->text(), "");
    Seconds(4.0);  // 6 s: not yet, the buttons come at 0.65 + 0.5 + 4.35 + 0.65 s
    EXPECT_EQ(box.phase(), OpenLootbox::Phase::Revealed);
    Seconds(0.2);
    // The stages add up to 6.15 s. At 6.0 s the companion is shown without buttons, and at 6.2 s
    // the choice is open.
    ASSERT_EQ(box.phase(), OpenLootbox::Phase::Choosing);
    const PetSO first = box.pets[size_t(box.winnerInd)];
    auto [text, colour] = OpenLootbox::CategoryLabel(first.petCategory);
    EXPECT_EQ(box.petCategory->text(), text);
    EXPECT_EQ(box.petCategory->color, colour);
    EXPECT_EQ(box.petName->text(), first.petName);
    EXPECT_TRUE(box.newMascotButtons->activeSelf());
    EXPECT_TRUE(box.spinAgainButton->activeSelf());

    // The reward arrives inside this call, so the second draw starts here and uses up the only
    // redraw.
    box.SpinAgain();
    EXPECT_EQ(ads, 1);
    EXPECT_FALSE(box.canRespin);
    Seconds(6.3);
    ASSERT_EQ(box.phase(), OpenLootbox::Phase::Choosing);
    EXPECT_FALSE(box.spinAgainButton->activeSelf());
    // The button is hidden by now, so the call goes straight to the method, which has to refuse by
    // itself: the advert count stays at 1.
    box.SpinAgain();
    EXPECT_EQ(ads, 1);

    // A copy, because it is compared after later openings have drawn again.
    const PetSO won = box.pets[size_t(box.winnerInd)];
    box.Claim();
    // Claiming saves the unlock, makes the companion current under species number 1, clears the
    // pending crate and hides the panel, all before the next frame.
    EXPECT_TRUE(PetKeys::IsUnlocked(PetSpecie::Dog, won.assetName));
    EXPECT_EQ(Prefs::GetString("currentPet"), "1_" + won.assetName);
    EXPECT_FALSE(PetKeys::PendingCrate());
    EXPECT_FALSE(box.panel->activeSelf());
    Frame();
    EXPECT_TRUE(c.follow->gameObject().activeSelf());
    EXPECT_EQ(c.look->appliedAsset(), won.assetName);

    // The same companion drawn again offers the already-owned buttons.
    for (int tries = 0; tries < 200; ++tries) {
        // Since the winner is known at once, the loop draws without running frames. Only the last
        // opening is then played to its end.
        box.OpenLootboxAnim(PetSpecie::Dog, std::nullopt, false);
        if (box.pets[size_t(box.winnerInd)].assetName == won.assetName) break;
    }
    ASSERT_EQ(box.pets[size_t(box.winnerInd)].assetName, won.assetName);
    Seconds(6.3);
    EXPECT_TRUE(box.alreadyHaveMascotButtons->activeSelf());
    EXPECT_FALSE(box.newMascotButtons->activeSelf());
}

TEST_F(CompanionWorld, TheCompanionEntersTheNextRoomAfterItsDelaysFacingItsWayThenIdles) {
    Companion c = BuildCompanion(Shipped());
    PetKeys::SetCurrent(PetSpecie::Cat, "Cat_Tabby");
    c.follow->InstantPosition(3, false);
    EXPECT_TRUE(c.follow->facingLeft());
    Frame();
    // Pofo moves right: in from room 3's centre, facing right, walking.
    c.follow->PetFollowToRoom(4, true);
    // The room number changes at once, while the body still has the whole way to go.
    EXPECT_EQ(c.follow->currentPos, 4);
    EXPECT_FALSE(c.follow->facingLeft());
    EXPECT_TRUE(c.follow->running());
    Seconds(0.45);
    // The first delay is not over after 0.45 s, so the companion still stands at room 3's centre.
    EXPECT_NEAR(c.follow->transform().position().x, 0.f, 1e-4);
    Seconds(0.5);
    const float mid = c.follow->transform().position().x;
    EXPECT_GT(mid, 0.f);
    // At 0.95 s it is on its way to room 4's left spot, 10.8 - 2.5 = 8.3. Coming from the left, it
    // stops on the side it entered by.
    EXPECT_LT(mid, kRoomWidth - 2.5f);
    Seconds(0.5);  // 1.45 s: idle, still gliding to the spot
    EXPECT_FALSE(c.follow->running());
    Seconds(0.5);
    EXPECT_NEAR(c.follow->transform().position().x, kRoomWidth - 2.5f, 1e-3);
    EXPECT_NEAR(c.follow->transform().position().y, -5.f, 1e-4);

    // Pofo moves left: in from room 4's centre towards room 3's right spot, turned around.
    c.follow->PetFollowToRoom(3, false);
    EXPECT_TRUE(c.follow->facingLeft());
    // It had settled at 8.3 and is put back on room 4's centre before walking left.
    EXPECT_NEAR(c.follow->transform().position().x, kRoomWidth, 1e-4);
    // All sprites below the companion have to flip together, or some parts would face the other
    // way.
    for (auto* sr : c.follow->gameObject().GetComponentsInChildren<SpriteRenderer>(true)) EXPECT_TRUE(sr->flipX);
    Seconds(2.0);
    // Room 3's right spot is 0 + 3, again the side it came in by.
    EXPECT_NEAR(c.follow->transform().position().x, 3.f, 1e-3);
    EXPECT_FALSE(c.follow->running());
}

TEST_F(CompanionWorld, CollectionEntriesShowLegendariesLockedSilhouettesAndEquipOrPutAway) {
    Companion c = BuildCompanion(Shipped());
    PetKeys::Unlock(PetSpecie::Cat, "Pet_Gold_Tabby");
    PetKeys::SetCurrent(PetSpecie::Cat, "Pet_Gold_Tabby");
    PetKeys::Unlock(PetSpecie::Cat, "Cat_Orange");
    // The shelf is inactive so that the entries added below can be filled in before they are
    // switched on.
    GameObject& shelf = GameObject::Create("Shelf");
    shelf.SetActive(false);
    GameObject& screens = BuildCollectionScreen(*canvas, Shipped());
    screens.SetActive(true);
    Frame();
    auto find = [&](const std::string& path) { return screens.transform().Find("Panel/PageCat/" + path)->gameObject().GetComponent<MascotEquip>(); };
    MascotEquip* gold = find("Pet_Gold_Tabby");
    MascotEquip* tabby = find("Cat_Tabby");
    MascotEquip* orange = find("Cat_Orange");
    ASSERT_TRUE(gold && tabby && orange);
    // The gold entry stands for the derived companion and its own unlock, not the base's.
    EXPECT_EQ(gold->petSO.assetName, "Pet_Gold_Tabby");
    EXPECT_TRUE(gold->isUnlocked());
    EXPECT_EQ(gold->petName->text(), "Michi de Oro");
    // The entry of the companion that is out offers to put it away.
    EXPECT_EQ(gold->equipText->text(), "QUITAR");
    EXPECT_FALSE(tabby->isUnlocked());
    EXPECT_EQ(tabby->petName->text(), MascotEquip::kLockedName);
    // Full black over the picture leaves just its outline. The name is withheld too, but the
    // category stays readable.
    EXPECT_EQ(tabby->petPreview->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(tabby->equipButton->activeSelf());
    EXPECT_EQ(tabby->petCategory->text(), "Comun");

    // Pressing the entry of the current companion removes the saved key and hides the companion at
    // once; the label is checked a frame later.
    gold->ButtonAction();
    EXPECT_FALSE(Prefs::HasKey("currentPet"));
    EXPECT_FALSE(c.follow->gameObject().activeSelf());
    Frame();
    EXPECT_EQ(gold->equipText->text(), "EQUIPAR");
    orange->ButtonAction();
    EXPECT_EQ(Prefs::GetString("currentPet"), "0_Cat_Orange");
    Frame();
    EXPECT_TRUE(c.follow->gameObject().activeSelf());
    EXPECT_EQ(c.look->appliedAsset(), "Cat_Orange");

    // A legendary whose base is missing, or a companion with no picture, shows locked.
    MascotEquip& lost = shelf.AddComponent<MascotEquip>();
    lost.petSO.assetName = "Cat_Missing";
    lost.petSO.petType = PetType::Husky;
    lost.isLegendaryDiamond = true;
    // The unlock is saved so that only the missing base can keep this entry locked.
    PetKeys::Unlock(PetSpecie::Cat, "Pet_Diamond_Husky");
    MascotEquip& blank = shelf.AddComponent<MascotEquip>();
    // A copy, so the shared catalogue stays unchanged. Cat_Orange is unlocked, which leaves the
    // skin without a picture as the reason for the lock.
    blank.petSO = *Shipped().GetPet(PetSpecie::Cat, "Cat_Orange");
    blank.petSO.petSkin = "Velvet";
    shelf.SetActive(true);
    EXPECT_FALSE(lost.resolved());
    EXPECT_FALSE(lost.isUnlocked());
    EXPECT_FALSE(blank.isUnlocked());
    blank.ButtonAction();
    // On an unlocked entry this press would have put Cat_Orange away, so the unchanged key shows
    // that it was ignored.
    EXPECT_EQ(Prefs::GetString("currentPet"), "0_Cat_Orange");
}

TEST_F(CompanionWorld, AccessoriesAreBoughtAndWornPerCompanion) {
    Companion c = BuildCompanion(Shipped());
    PetKeys::SetCurrent(PetSpecie::Cat, "Cat_Tabby");
    EconomySystem::SetCurrency("Money", 1000);
    GameObject& screen = BuildAccessoryScreen(*canvas, Shipped());
    screen.SetActive(true);
    Frame();
    auto offers = screen.GetComponentsInChildren<MascotAccesoryItem>(true);
    ASSERT_GE(offers.size(), 2u);
    MascotAccesoryItem& crown = *offers[1];
    // The code holds the companion's asset name, so a purchase counts for that companion alone.
    EXPECT_EQ(crown.itemInfo.itemCode, "buyMasAcs_Cat_Tabby_Corona");
    EXPECT_TRUE(crown.buyButton->activeSelf());
    EXPECT_FALSE(crown.equipButton->activeSelf());
    EXPECT_STREQ(crown.BuyItem(), "bought");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 1000 - crown.itemInfo.itemPrice);
    EXPECT_EQ(Prefs::GetInt("buyMasAcs_Cat_Tabby_Corona"), 1);
    Frame();
    EXPECT_TRUE(crown.equipButton->activeSelf());
    crown.EquipItem();
    // The crown is the second offer, and its index 1 is also what the companion's key stores.
    EXPECT_EQ(c.acs->GetCurrentAccesoryIndex(), 1);
    EXPECT_EQ(Prefs::GetString("PetAcs_Cat_Tabby"), "1");
    EXPECT_EQ(crown.equipButtonText->text(), "QUITAR");

    // Another companion: the accessory is not its own, and it wears nothing (its key now -1).
    PetKeys::SetCurrent(PetSpecie::Dog, "Dog_Husky");
    // Changing the look also loads what the new companion wears. The husky has no saved accessory,
    // so -1 is written for it.
    c.look->ApplyPetAppearance(*Shipped().GetPet(PetSpecie::Dog, "Dog_Husky"), PetSpecie::Dog);
    EXPECT_EQ(c.acs->GetCurrentAccesoryIndex(), -1);
    EXPECT_EQ(Prefs::GetString("PetAcs_Dog_Husky"), "-1");
    // The offers are read again after closing and opening the screen, and the crown now belongs to
    // the husky and is unbought.
    screen.SetActive(false);
    screen.SetActive(true);
    Frame();
    EXPECT_EQ(crown.itemInfo.itemCode, "buyMasAcs_Dog_Husky_Corona");
    EXPECT_TRUE(crown.buyButton->activeSelf());
    // Short of coins: the offer, and nothing bought.
    EconomySystem::SetCurrency("Money", 0);
    EXPECT_STREQ(crown.BuyItem(), "refused");
    EXPECT_FALSE(Prefs::HasKey("buyMasAcs_Dog_Husky_Corona"));

    // Back to the first companion: its crown comes back on.
    PetKeys::SetCurrent(PetSpecie::Cat, "Cat_Tabby");
    c.look->ApplyPetAppearance(*Shipped().GetPet(PetSpecie::Cat, "Cat_Tabby"), PetSpecie::Cat);
    // The index was kept under the tabby's own key while the husky was out.
    EXPECT_EQ(c.acs->GetCurrentAccesoryIndex(), 1);
}

TEST_F(CompanionWorld, WithNoCompanionOutTheDefaultIsTheTabbyAndBadValuesReadAsAbsent) {
    Companion c = BuildCompanion(Shipped());
    ASSERT_NE(c.look->currentPet(), nullptr);
    // With nothing saved there is still a companion to show, but it does not count as being out.
    EXPECT_EQ(c.look->currentPet()->assetName, "Cat_Tabby");
    EXPECT_FALSE(PetAppereance::petEquipped());
    EXPECT_FALSE(c.look->isOut());
    Prefs::SetString("currentPet", "3_Hamster_Nobody");
    EXPECT_FALSE(c.look->isOut());
    // The saved value is well formed but the catalogue has no such companion. The result is null
    // and not the default tabby, so callers must check for it.
    EXPECT_EQ(c.look->currentPet(), nullptr);
    Prefs::SetString("currentPet", "3_Hamster_Normal");
    EXPECT_TRUE(c.look->isOut());
    EXPECT_EQ(c.look->currentPet()->petName, "Piñón");
    // Setting true keeps the saved choice, while setting false deletes the key and with it which
    // companion was out.
    PetAppereance::SetPetEquipped(true);
    EXPECT_TRUE(Prefs::HasKey("currentPet"));
    PetAppereance::SetPetEquipped(false);
    EXPECT_FALSE(Prefs::HasKey("currentPet"));
}

}  // namespace
}  // namespace comptest
