#include "ShopFixture.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/home/wardrobe/PlayerAccesories.h"
#include "game/home/wardrobe/SkinItem.h"
#include "game/home/wardrobe/WardrobeCatalogue.h"

namespace shoptest {
namespace {

struct Wardrobe : ShopFixture {
    PlayerAccesories* worn = nullptr;
    std::vector<GameObject*> hats;
    void Dress() {
        GameObject& pet = GameObject::Create("Pet");
        worn = &pet.AddComponent<PlayerAccesories>();
        for (ItemType t : {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt}) {
            AccessoryArray slot{t, {}};
            for (int i = 0; i < 3; ++i) {
                GameObject& o = GameObject::Create(std::string(ItemTypeName(t)) + std::to_string(i), &pet.transform());
                o.SetActive(false);
                slot.accesories.push_back(&o);
                if (t == ItemType::Hat) hats.push_back(&o);
            }
            worn->accesories.push_back(slot);
        }
    }
};

TEST_F(Wardrobe, SlotsAreSavedInTheirTextAndBadLinesAreSkipped) {
    Dress();
    worn->SetAccesory(ItemType::Face, 2);
    EXPECT_EQ(worn->FormatCurrentItems(), "Accessory:-1\nFace:2\nHat:-1\nShirt:-1\n");
    worn->SetAccesory(ItemType::Face, 7);  // out of range: the slot empties
    EXPECT_EQ(worn->GetCurrentAccesoryIndex(ItemType::Face), -1);
    worn->DecodeCurrentItems("Hat:1\nhat:2\nCape:0\nFace:x\nAccessory\n::\nShirt:0:1\nShirt:2");
    EXPECT_EQ(worn->FormatCurrentItems(), "Accessory:-1\nFace:-1\nHat:1\nShirt:2\n");
    EXPECT_TRUE(hats[1]->activeSelf());
    worn->OnApplicationFocus(false);
    EXPECT_EQ(Prefs::GetString("PlayerAccesories"), "Accessory:-1\nFace:-1\nHat:1\nShirt:2\n");
    EXPECT_EQ(PlayerAccesories::SavedIndex(ItemType::Hat), 1);
    EXPECT_EQ(PlayerAccesories::SavedIndex(ItemType::Face), -1);
}

TEST_F(Wardrobe, AtHomeWearablesAreWornNotBoughtAndLevelsLockOnlyFreeOnes) {
    // Home is scene 0; the clothing shop is any other.
    engine::SceneManager::RegisterAt(0, "Home", [](engine::Scene&) {});
    engine::SceneManager::LoadSceneImmediate(0);
    BuildPopUpCanvas(ShellContent{});
    Dress();
    GameObject& card = GameObject::Create("Card");
    auto& item = card.AddComponent<SkinItem>();
    item.itemInfo = {"Corona", ItemType::Hat, 250, 1};
    Prefs::SetInt("Money", 1000);
    ASSERT_EQ(engine::SceneManager::activeScene().buildIndex(), 0);
    item.BuyItem();
    Frame();
    EXPECT_EQ(PopUp(), "AVISO | Debes ir a la tienda de ropa para comprar este item | OK");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 1000);
    EXPECT_FALSE(item.itemInfo.IsPurchased());

    ASSERT_TRUE(item.itemInfo.Buy());  // as the clothing shop does
    EXPECT_EQ(Prefs::GetInt("purchasedCorona"), 1);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 750);
    item.EquipItem();
    EXPECT_TRUE(item.IsEquipped());
    EXPECT_TRUE(hats[1]->activeSelf());
    EXPECT_EQ(Prefs::GetString("PlayerAccesories"), "Accessory:-1\nFace:-1\nHat:1\nShirt:-1\n");
    item.EquipItem();
    EXPECT_FALSE(item.IsEquipped());

    struct Case {
        int price, level;
        bool unlocked, bought;
    } cases[] = {{0, 0, true, true}, {0, 5, false, true}, {1, 50, true, false}, {-1, 0, true, true}};
    for (const auto& c : cases) {
        item.itemInfo = {"Item" + std::to_string(c.price), ItemType::Face, c.price, 0};
        item.levelToUnlock = c.level;
        EXPECT_EQ(item.IsUnlocked(), c.unlocked) << c.price << " " << c.level;
        EXPECT_EQ(item.itemInfo.IsPurchased(), c.bought) << c.price;
    }
    // A free wearable costs nothing and stores nothing.
    const SkinItemInfo gift{"Regalo", ItemType::Hat, -5, 0};
    EXPECT_TRUE(gift.Buy());
    EXPECT_FALSE(Prefs::HasKey("purchasedRegalo"));
}

TEST(WardrobeCatalogueLoad, TheShippedWardrobeHasSixPerSlotWithFreeOnesBehindLevels) {
    std::vector<std::string> errors;
    WardrobeCatalogue c = WardrobeCatalogue::Load("shop/wardrobe.json", errors);
    EXPECT_TRUE(errors.empty());
    int perSlot[4] = {}, levelled = 0;
    for (const auto& e : c.items) {
        ++perSlot[int(e.info.itemType)];
        levelled += e.info.itemPrice == 0 && e.levelToUnlock > 0;
    }
    for (int n : perSlot) EXPECT_EQ(n, 6);
    EXPECT_GE(levelled, 4);
}

}  // namespace
}  // namespace shoptest
