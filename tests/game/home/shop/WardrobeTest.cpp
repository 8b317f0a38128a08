/*
 * Checks the wardrobe from saved choice to drawn picture: which object each slot of the pet shows,
 * who may wear or buy an entry, and how designs, teams, hue and effects reach the materials.
 * Several entries can share one shirt object, so the slot index alone does not say what is worn; a
 * second preference holds the design or team. Tests at home load scene 0 first and create the
 * pop-up canvas and the pet afterwards, then run a frame so that components can start. Pictures
 * are compared by rendering the worn drawing with its material against the icon of the same
 * choice.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "ShopFixture.h"
#include "engine/app/Content.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/art/PofoArt.h"
#include "game/art/ShirtArt.h"
#include "game/home/wardrobe/ColorPalette.h"
#include "game/home/wardrobe/FutbolShirt.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/home/wardrobe/PofoShirt.h"
#include "game/home/wardrobe/ShirtAssign.h"
#include "game/home/wardrobe/WardrobeArt.h"
#include "game/home/wardrobe/WardrobeScreen.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/home/wardrobe/PlayerAccesories.h"
#include "game/home/wardrobe/SkinItem.h"
#include "game/home/wardrobe/WardrobeCatalogue.h"

namespace shoptest {
namespace {

// A pet with three plain objects in each slot, enough to test indices without real art. A test
// calls Dress itself, after it has loaded any scene it needs.
struct Wardrobe : ShopFixture {
    PlayerAccesories* worn = nullptr;
    std::vector<GameObject*> hats;
    void Dress() {
        GameObject& pet = GameObject::Create("Pet");
        worn = &pet.AddComponent<PlayerAccesories>();
        // The order of this list is the order of the lines FormatCurrentItems writes.
        for (ItemType t : {ItemType::Accessory, ItemType::Face, ItemType::Hat, ItemType::Shirt}) {
            AccessoryArray slot{t, {}};
            for (int i = 0; i < 3; ++i) {
                GameObject& o = GameObject::Create(std::string(ItemTypeName(t)) + std::to_string(i), &pet.transform());
                // Nothing is worn at the start, so a hat found active later was switched on by the
                // slot code.
                o.SetActive(false);
                slot.accesories.push_back(&o);
                if (t == ItemType::Hat) hats.push_back(&o);
            }
            // push_back stores a copy, so the slot has to be filled before this line.
            worn->accesories.push_back(slot);
        }
    }
};

TEST_F(Wardrobe, SlotsAreSavedInTheirTextAndBadLinesAreSkipped) {
    Dress();
    worn->SetAccesory(ItemType::Face, 2);
    // A slot with nothing on is written as -1 rather than left out.
    EXPECT_EQ(worn->FormatCurrentItems(), "Accessory:-1\nFace:2\nHat:-1\nShirt:-1\n");
    worn->SetAccesory(ItemType::Face, 7);  // out of range: the slot empties
    EXPECT_EQ(worn->GetCurrentAccesoryIndex(ItemType::Face), -1);
    // Only Hat:1 and Shirt:2 are well formed. The others fail by letter case, an unknown slot, a
    // non-number, a missing index, empty parts and a part too many, and each is dropped without
    // stopping the lines after it; Face keeps the -1 it had.
    worn->DecodeCurrentItems("Hat:1\nhat:2\nCape:0\nFace:x\nAccessory\n::\nShirt:0:1\nShirt:2");
    EXPECT_EQ(worn->FormatCurrentItems(), "Accessory:-1\nFace:-1\nHat:1\nShirt:2\n");
    EXPECT_TRUE(hats[1]->activeSelf());
    // Losing the focus is enough to store the slots; no explicit save is called here.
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
    // In scene 0 the entry's own purchase path answers with a notice and leaves both coins and
    // ownership alone. Below, Buy on the item's data does the charging, without asking about the
    // scene: 1000 - 250 = 750.
    item.BuyItem();
    Frame();
    EXPECT_EQ(PopUp(), "AVISO | Debes ir a la tienda de ropa para comprar este item | OK");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 1000);
    EXPECT_FALSE(item.itemInfo.IsPurchased());

    ASSERT_TRUE(item.itemInfo.Buy());  // as the clothing shop does
    EXPECT_EQ(Prefs::GetInt("purchasedCorona"), 1);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), 750);
    // Wearing stores the slots at once, and itemIndex 1 picks the second hat. Calling it again on
    // the worn entry takes the hat off.
    item.EquipItem();
    EXPECT_TRUE(item.IsEquipped());
    EXPECT_TRUE(hats[1]->activeSelf());
    EXPECT_EQ(Prefs::GetString("PlayerAccesories"), "Accessory:-1\nFace:-1\nHat:1\nShirt:-1\n");
    item.EquipItem();
    EXPECT_FALSE(item.IsEquipped());

    // A price of 0 or less counts as bought. The level matters for free entries: price 0 with
    // level 5 is locked for this new player yet still bought, while price 1 with level 50 is
    // unlocked and waits for payment.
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

// Needs no world, so it runs without the fixture: first on the catalogue the game ships, then on a
// small one written to a temporary folder.
TEST(WardrobeCatalogueLoad, SixPerSlotEveryDesignAndTeamOnceAndBadShirtsRefused) {
    std::vector<std::string> errors;
    WardrobeCatalogue c = WardrobeCatalogue::Load("shop/wardrobe.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The slot type is used as an array index, so its values have to stay within 0 to 3.
    int perSlot[4] = {}, levelled = 0;
    std::set<int> designs, teams;
    for (const auto& e : c.items) {
        // The condition adds 0 or 1, counting the free entries that wait for a level.
        levelled += e.info.itemPrice == 0 && e.levelToUnlock > 0;
        // The index decides the group: the two shared shirts are told apart by design or team, and
        // the rest are counted per slot. insert reports false for a value already present, which
        // catches a design or team listed twice.
        if (e.info.itemIndex == art::kDesignShirt) EXPECT_TRUE(designs.insert(e.shirtDesign).second) << e.info.itemName;
        else if (e.info.itemIndex == art::kTeamShirt) EXPECT_TRUE(teams.insert(e.team).second) << e.info.itemName;
        else ++perSlot[int(e.info.itemType)];
    }
    for (int n : perSlot) EXPECT_EQ(n, 6);
    // With repeats ruled out above, a matching size means no design is missing.
    EXPECT_EQ(designs.size(), size_t(art::kShirtDesignCount));
    EXPECT_EQ(teams, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GE(levelled, 4);

    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("pofo-wardrobe-" + std::to_string(::getpid()));
    fs::create_directories(dir / "shop");
    // The stream is a temporary, closed and flushed at the end of this statement, before Load
    // reads the file. A and B are valid. C has a design one past the last, D none, E an unknown
    // team, F the Undefined team, G an index beyond the shared shirts, and H a shared shirt's
    // index on a hat.
    std::ofstream(dir / "shop/w.json") << R"({"items": [
      {"itemName": "A", "itemType": "Shirt", "itemIndex": 6, "shirtDesign": 7, "itemPrice": 1},
      {"itemName": "B", "itemType": "Shirt", "itemIndex": 7, "team": "Spain", "itemPrice": 1},
      {"itemName": "C", "itemType": "Shirt", "itemIndex": 6, "shirtDesign": 8, "itemPrice": 1},
      {"itemName": "D", "itemType": "Shirt", "itemIndex": 6, "itemPrice": 1},
      {"itemName": "E", "itemType": "Shirt", "itemIndex": 7, "team": "Brasil", "itemPrice": 1},
      {"itemName": "F", "itemType": "Shirt", "itemIndex": 7, "team": "Undefined", "itemPrice": 1},
      {"itemName": "G", "itemType": "Shirt", "itemIndex": 8, "itemPrice": 1},
      {"itemName": "H", "itemType": "Hat", "itemIndex": 6, "itemPrice": 1}]})";
    // Read before the variable changes, so that the shipped folder can be restored for later
    // tests.
    const fs::path shipped = engine::ContentDir();
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    errors.clear();
    WardrobeCatalogue bad = WardrobeCatalogue::Load("shop/w.json", errors);
    ::setenv("POFO_CONTENT_DIR", shipped.c_str(), 1);
    // Restoring the variable and deleting the folder come before the ASSERT, which leaves the test
    // at once when it fails.
    fs::remove_all(dir);
    ASSERT_EQ(bad.items.size(), 2u);
    EXPECT_EQ(bad.items[0].shirtDesign, 7);
    EXPECT_EQ(bad.items[1].team, int(FutbolTeam::Spain));
    // One message for each refused entry, C to H.
    EXPECT_EQ(errors.size(), 6u);
}

// Pofo's printed and football shirts, as the house dresses it.
struct Shirts : ShopFixture {
    GameObject* pofo = nullptr;
    PlayerAccesories* worn = nullptr;
    // The base set-up must run first, as it replaces the store. The body gets its sprite before
    // DressPofo, which gathers the materials to colour from the pet it is given.
    void SetUp() override {
        ShopFixture::SetUp();
        engine::SceneManager::RegisterAt(0, "Home", [](engine::Scene&) {});
        engine::SceneManager::LoadSceneImmediate(0);
        BuildPopUpCanvas(ShellContent{});
        pofo = &GameObject::Create("Pofo");
        GameObject& body = GameObject::Create("Body", &pofo->transform());
        body.AddComponent<SpriteRenderer>().drawing = std::make_shared<const Drawing>(art::PofoBody());
        DressPofo(*pofo);
        // Available only now, because DressPofo is what puts this component on the pet.
        worn = PlayerAccesories::instance();
        Frame();
    }
    SpriteRenderer& Shirt(int index) {
        return *pofo->transform().Find("Wearables/Shirt" + std::to_string(index))->gameObject().GetComponent<SpriteRenderer>();
    }
    // One fixed size for both pictures, so that they can be compared directly.
    static Image Render(const Drawing& d, const Material& m = {}) { return RenderDrawing(d, m, {100, 80}); }
    // A wardrobe entry for the shared shirt object, bought.
    template <class Choice>
    SkinItem& Entry(const std::string& name, int index, std::function<void(Choice&)> set) {
        GameObject& card = GameObject::Create(name);
        auto& item = card.AddComponent<SkinItem>();
        // Price 0 makes the entry count as bought, so it can be worn without coins.
        item.itemInfo = {name, ItemType::Shirt, 0, index};
        set(card.AddComponent<Choice>());
        return item;
    }
};

TEST_F(Shirts, ADesignIndexPicksSheetAndCellAndOutOfRangeShowsTheFirst) {
    auto& shirt = *Shirt(art::kDesignShirt).gameObject().GetComponent<PofoShirt>();
    ASSERT_EQ(shirt.shirts.size(), 4u);
    ASSERT_EQ(shirt.shirtTextures.size(), 2u);
    // Sheet and cell are the quotient and remainder of the index by 4: 5 gives sheet 1, cell 1,
    // and 7 gives sheet 1, cell 3. Outside 0 to 7 both fall back to 0.
    struct Case {
        int index, sheet, cell;
    } cases[] = {{0, 0, 0}, {5, 1, 1}, {3, 0, 3}, {7, 1, 3}, {8, 0, 0}, {-1, 0, 0}, {1000, 0, 0}};
    for (const auto& c : cases) {
        shirt.ChangeShirtTo(c.index);
        const Material& m = shirt.spr->material;
        // The preference keeps the number as given, even 1000; the fallback affects just what is
        // drawn.
        EXPECT_EQ(Prefs::GetInt("PofoShirtAssign"), c.index);
        // The default of -1 sets a missing property apart from sheet 0.
        EXPECT_EQ(m.GetFloat(art::kShirtSheet, -1.f), float(c.sheet)) << c.index;
        const engine::Vec2 o = art::ShirtCellOffset(c.cell);
        EXPECT_EQ(m.GetVector(art::kShirtOffset), (engine::Vec4{o.x, o.y, 0, 0})) << c.index;
        // What Pofo wears is the design the wardrobe shows.
        EXPECT_EQ(Render(art::WornDesignShirt(), m), Render(art::ShirtDesignIcon(c.sheet * 4 + c.cell))) << c.index;
    }
    // Designs 1 and 5 use the same cell of different sheets, so equal pictures would mean the
    // sheet is ignored.
    EXPECT_NE(Render(art::ShirtDesignIcon(1)), Render(art::ShirtDesignIcon(5)));
}

TEST_F(Shirts, EntriesSharingTheShirtObjectCountAsWornOnlyForTheStoredDesign) {
    SkinItem& two = Entry<ShirtAssign>("Dos", art::kDesignShirt, [](ShirtAssign& a) { a.shirtToAssign = 2; });
    SkinItem& five = Entry<ShirtAssign>("Cinco", art::kDesignShirt, [](ShirtAssign& a) { a.shirtToAssign = 5; });
    // Lets the entries and their choice components start before one is worn.
    Frame();
    two.EquipItem();
    EXPECT_EQ(Prefs::GetInt("PofoShirtAssign"), 2);
    EXPECT_TRUE(two.IsEquipped());
    EXPECT_FALSE(five.IsEquipped());
    // Design 2 is cell 2 of sheet 0. With y set to 0, its x offset leads to cell 0, so both cells
    // stand in the same column.
    EXPECT_EQ(art::ShirtCellAtOffset({Shirt(6).material.GetVector(art::kShirtOffset).x, 0}), 0);
    five.EquipItem();  // the same object is shown again, redrawn with the new design
    EXPECT_EQ(Prefs::GetInt("PofoShirtAssign"), 5);
    EXPECT_TRUE(five.IsEquipped());
    EXPECT_FALSE(two.IsEquipped());
    EXPECT_EQ(Shirt(6).material.GetFloat(art::kShirtSheet), 1.f);
    // Both entries save as Shirt:6; which of them is worn can be told just from the stored design.
    EXPECT_EQ(worn->FormatCurrentItems(), "Accessory:-1\nFace:-1\nHat:-1\nShirt:6\n");
    five.EquipItem();
    EXPECT_EQ(worn->GetCurrentAccesoryIndex(ItemType::Shirt), -1);
    // An inactive entry stores nothing and never counts as worn.
    two.EquipItem();
    // The shirt is on again from the entry above. Storing 5 by hand then meets every other
    // condition for this entry, leaving its inactive state as the one reason to say no.
    five.gameObject().SetActive(false);
    Prefs::SetInt("PofoShirtAssign", 5);
    EXPECT_FALSE(five.IsEquipped()) << "its design is stored and the shirt is on, but the entry is inactive";
    ASSERT_TRUE(five.isEquipExtra);
    EXPECT_FALSE(five.isEquipExtra());
    five.onEquip();
    EXPECT_EQ(Prefs::GetInt("PofoShirtAssign"), 5);
    // The hook of an active entry stores its design by itself, without going through EquipItem.
    two.onEquip();
    EXPECT_EQ(Prefs::GetInt("PofoShirtAssign"), 2);
}

TEST_F(Shirts, TheTeamShirtWearsTheSharedTeamShirtOfTheStoredTeam) {
    SkinItem& boca = Entry<EquipFutbolShirt>("Boca", art::kTeamShirt, [](EquipFutbolShirt& e) { e.team = FutbolTeam::Boca; });
    SkinItem& river = Entry<EquipFutbolShirt>("River", art::kTeamShirt, [](EquipFutbolShirt& e) { e.team = FutbolTeam::Riverplate; });
    Frame();
    boca.EquipItem();
    EXPECT_EQ(Prefs::GetInt("FutbolTeam"), int(FutbolTeam::Boca));
    EXPECT_TRUE(boca.IsEquipped());
    EXPECT_FALSE(river.IsEquipped());
    // Held by reference through the changes below: the material is updated in place, so rendering
    // with it again shows the new team.
    const Material& m = Shirt(art::kTeamShirt).material;
    EXPECT_EQ(Render(art::WornTeamShirt(), m), Render(art::TeamShirtIcon(int(FutbolTeam::Boca))));
    river.EquipItem();
    EXPECT_EQ(Render(art::WornTeamShirt(), m), Render(art::TeamShirtIcon(int(FutbolTeam::Riverplate))));
    // Shows that team icons can differ, without which the equalities above would prove little.
    EXPECT_NE(Render(art::TeamShirtIcon(3)), Render(art::TeamShirtIcon(8)));
    // A team the list lacks (Undefined, a fresh install) gives the zero offset: the white shirt.
    auto& futbol = *Shirt(art::kTeamShirt).gameObject().GetComponent<FutbolShirt>();
    futbol.ChangeShirtTo(FutbolTeam::Undefined);
    EXPECT_EQ(m.GetVector(art::kShirtOffset), engine::Vec4{});
    EXPECT_EQ(Render(art::WornTeamShirt(), m), Render(art::TeamShirtIcon(0)));
}

TEST_F(Shirts, TheHueTintsOnlyTheBodyAndTheEffectsCoverBodyAndClothes) {
    auto& color = *pofo->GetComponent<PlayerColor>();
    ASSERT_EQ(color.spr.size(), 1u);
    ASSERT_TRUE(color.shirtSpr && color.futbolSpr);
    // The three slots before the shirts plus the plain shirts, six each, make 24. The two shared
    // shirts are left out because they have fields of their own.
    ASSERT_EQ(color.additionalSpr.size(), size_t(3 * art::kWearablesPerSlot + art::kWearablesPerSlot));
    PlayerColor::SelectColor(0.25f);
    EXPECT_EQ(color.spr[0]->GetFloat(art::kPofoHue), 0.25f);
    // The property is absent rather than zero, so a hue chosen for the skin cannot reach the
    // cloth.
    EXPECT_FALSE(color.shirtSpr->HasProperty(art::kPofoHue));
    const Image plain = Render(art::WornTeamShirt(), *color.futbolSpr);
    // Slots follow each other in sixes, so hat 2 is at 2 * 6 + 2 = 14. Both pictures are taken
    // before an effect is on, as the baseline for the loop.
    const Image hat = Render(art::WearablePicture(ItemType::Hat, 2), *color.additionalSpr[2 * 6 + 2]);
    for (auto [set, keyword] : {std::pair{&PlayerColor::SetGold, art::kGoldSkin}, {&PlayerColor::SetBlackFX, art::kBlackEffect},
                                {&PlayerColor::SetHologram, art::kHologram}}) {
        set(true);
        // One material from each group: body, design shirt, team shirt and the last of the plain
        // wearables.
        for (Material* m : {color.spr[0], color.shirtSpr, color.futbolSpr, color.additionalSpr.back()})
            EXPECT_TRUE(m->IsKeywordEnabled(keyword)) << keyword;
        // The clothes' drawings answer the keyword.
        EXPECT_NE(Render(art::WornTeamShirt(), *color.futbolSpr), plain) << keyword;
        EXPECT_NE(Render(art::WearablePicture(ItemType::Hat, 2), *color.additionalSpr[2 * 6 + 2]), hat) << keyword;
        set(false);
        EXPECT_FALSE(color.futbolSpr->IsKeywordEnabled(keyword));
        // Switching off has to restore the exact baseline, otherwise the next effect would differ
        // from it for the wrong reason.
        EXPECT_EQ(Render(art::WornTeamShirt(), *color.futbolSpr), plain) << keyword;
    }
}

TEST_F(Shirts, ThePickerOpensOnTheSavedHueAndRecoloursPetAndPreview) {
    // Stored before the picker opens, because opening is when the slider takes its position from
    // it.
    Prefs::SetFloat("PlayerColor", 0.4f);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    GameObject& picker = BuildColorPalette(canvas);
    picker.SetActive(true);
    Frame();
    auto& palette = *picker.GetComponent<ColorPalette>();
    EXPECT_FLOAT_EQ(palette.slider->value(), 0.4f);
    EXPECT_FLOAT_EQ(palette.img->material().GetFloat(art::kPofoHue), 0.4f);
    // One change of the slider has three results, checked in turn: the stored hue, the preview and
    // the body of the pet.
    palette.slider->SetValue(0.7f);  // as a drag does
    EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerColor"), 0.7f);
    EXPECT_FLOAT_EQ(palette.img->material().GetFloat(art::kPofoHue), 0.7f);
    EXPECT_FLOAT_EQ(pofo->GetComponent<PlayerColor>()->spr[0]->GetFloat(art::kPofoHue), 0.7f);
}

}  // namespace
}  // namespace shoptest
