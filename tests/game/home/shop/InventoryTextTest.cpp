/*
 * Pins down the text an inventory is saved as: item lines joined by breaks, then Base64. Encode
 * and Decode are checked on strings alone, while the ForceAdd test goes through Prefs, where
 * "Kitchen" is stored under "KitchenItems", and reads the result back with SavedText. The
 * catalogue test needs no fixture; it points POFO_CONTENT_DIR at a temporary folder for one load,
 * then back at the shipped content for the rest. Names and image names that would break the line
 * format are refused there, before they can reach an inventory.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <stdlib.h>
#include <unistd.h>

#include "ShopFixture.h"
#include "engine/app/Content.h"
#include "game/home/lab/PotionEffects.h"
#include "game/core/InventoryText.h"
#include "game/home/shop/ShopCatalogue.h"

namespace shoptest {
namespace {

TEST_F(ShopFixture, InventoryIsBase64OfSixFieldLinesAndFloatsComeBackBitForBit) {
    std::vector<ItemInventory> items{{kPan, 3}, {kStew, 1}};
    const std::string value = InventoryText::Encode(items);
    // Fields are split by commas and colour parts by dashes. The break stands between lines, with
    // none after the last.
    EXPECT_EQ(*Base64Encoding::Decode(value), "Pan,10,FoodBread,1-1-1,0.1,3\nGuiso Sospechoso,60,FoodStew,1-0.5-0.25,1.1,1");
    EXPECT_EQ(InventoryText::Encode({}), "");
    // Every potion code and a few awkward floats survive the text exactly.
    for (float v : {0.1f, 0.2f, 0.3f, 0.6f, 0.7f, 1.1f, 1.2f, 1.3f, 1.9f, 0.15f, 1e-7f, 123456.79f}) {
        StoreItemInfo i = kPan;
        i.itemNutrition = v;
        auto back = InventoryText::Decode(InventoryText::Encode({{i, 1}}));
        // Fatal on failure, because the next checks dereference back and read its first entry.
        ASSERT_TRUE(back && back->size() == 1) << v;
        // Compares the stored bits, which is stricter than ==. Codes such as 1.1f are matched by
        // exact equality, so a value off by one bit would be a different potion.
        EXPECT_EQ(std::memcmp(&(*back)[0].item.itemNutrition, &v, sizeof v), 0) << v;
        EXPECT_TRUE((*back)[0].item.IsEqual(i)) << v;
    }
}

TEST_F(ShopFixture, UnreadableLinesAreSkippedAndTheRestKept) {
    struct Case {
        const char* line;
        const char* why;
    };
    // The first case lacks the sixth field altogether; the one ending in a comma has it, but
    // empty. Both must be refused.
    const Case bad[] = {{"Pan,10,FoodBread,1-1-1,0.1", "five fields"},
                        {"Pan,diez,FoodBread,1-1-1,0.1,3", "price not a number"},
                        {"Pan,10,FoodBread,1-1-1,mucho,3", "nutrition not a number"},
                        {"Pan,10,FoodBread,1-1-1,0.1,", "no amount"},
                        {"Pan,10,FoodBread,1-1,0.1,3", "two colour parts"},
                        {"Pan,10,FoodBread,1-1-1,0.1,0", "amount 0"},
                        {"", "empty line"}};
    for (const Case& c : bad) {
        int skipped = 0;
        // The bad line sits between two good ones, so keeping Leche proves that decoding goes on
        // after it. With the empty case the text holds two breaks in a row, and that still counts
        // as one skipped line.
        auto items = InventoryText::Decode(Base64Encoding::Encode(std::string("Queso,20,FoodCheese,1-1-1,0.2,2\n") + c.line +
                                                                  "\nLeche,14,FoodMilk,1-1-1,0.14,1"),
                                           &skipped);
        ASSERT_TRUE(items) << c.why;
        ASSERT_EQ(items->size(), 2u) << c.why;
        EXPECT_EQ((*items)[0].item.itemName, "Queso");
        EXPECT_EQ((*items)[1].amount, 1);
        EXPECT_EQ(skipped, 1) << c.why;
    }
    // Text that is not Base64 fails as a whole and gives no list, unlike a bad line, which costs
    // only itself.
    EXPECT_FALSE(InventoryText::Decode("%%%not base64"));
    // Equal lines stay two entries, as they were saved.
    EXPECT_EQ(InventoryText::Decode(Base64Encoding::Encode("Pan,10,FoodBread,1-1-1,0.1,1\nPan,10,FoodBread,1-1-1,0.1,1"))->size(),
              2u);
}

TEST_F(ShopFixture, ForceAddRaisesTheEntryWhoseFieldsMatchNotEveryLineNamingIt) {
    // "Pan Dulce" starts with "Pan", so matching on part of the name would raise both entries.
    Save("Pan,10,FoodBread,1-1-1,0.1,3\nPan Dulce,15,FoodSweetBread,1-1-1,0.15,1");
    ASSERT_TRUE(InventoryText::ForceAdd("Kitchen", kPan, 2));
    EXPECT_EQ(SavedText(), "Pan,10,FoodBread,1-1-1,0.1,5\nPan Dulce,15,FoodSweetBread,1-1-1,0.15,1");
    // A record that differs in any field is another entry.
    StoreItemInfo dearer = kPan;
    // Only the price differs, yet the item goes to the end as its own line with amount 1, and the
    // entry of 5 stays as it is.
    dearer.itemPrice = 12;
    ASSERT_TRUE(InventoryText::ForceAdd("Kitchen", dearer, 1));
    EXPECT_EQ(SavedText(), "Pan,10,FoodBread,1-1-1,0.1,5\nPan Dulce,15,FoodSweetBread,1-1-1,0.15,1\nPan,12,FoodBread,1-1-1,0.1,1");
    // On an empty save: one line, no leading break.
    ASSERT_TRUE(InventoryText::ForceAdd("Laboratory", kStew, 1));
    EXPECT_EQ(SavedText("Laboratory"), "Guiso Sospechoso,60,FoodStew,1-0.5-0.25,1.1,1");
    // An unreadable save makes ForceAdd return false and write nothing, so the stored text is not
    // replaced by a list holding just the new item.
    Prefs::SetString("KitchenItems", "%%%");
    EXPECT_FALSE(InventoryText::ForceAdd("Kitchen", kPan, 1));
    EXPECT_EQ(Prefs::GetString("KitchenItems"), "%%%");
}

TEST(ShopCatalogueLoad, RefusesBadEntriesAndTheShippedShopsCoverEveryPotionCode) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("pofo-shop-" + std::to_string(::getpid()));
    fs::create_directories(dir / "shop");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Load reads it. After the good entry come six bad ones: negative price, comma in the
    // name, line break in the image name, two colour parts, price given as a string, and a
    // repeated name.
    std::ofstream(dir / "shop/test.json") << R"({"shopName": "Test", "items": [
      {"itemName": "Ok", "itemPrice": 5, "itemImageName": "P", "itemColor": "1-0.5-0", "itemNutrition": 0.25},
      {"itemName": "Cheap", "itemPrice": -1, "itemImageName": "P", "itemColor": "1-1-1", "itemNutrition": 0.1},
      {"itemName": "A,B", "itemPrice": 1, "itemImageName": "P", "itemColor": "1-1-1", "itemNutrition": 0.1},
      {"itemName": "Pic", "itemPrice": 1, "itemImageName": "P\nQ", "itemColor": "1-1-1", "itemNutrition": 0.1},
      {"itemName": "Tint", "itemPrice": 1, "itemImageName": "P", "itemColor": "1-1", "itemNutrition": 0.1},
      {"itemName": "Label", "itemPrice": "12", "itemImageName": "P", "itemColor": "1-1-1", "itemNutrition": 0.1},
      {"itemName": "Ok", "itemPrice": 5, "itemImageName": "P", "itemColor": "1-1-1", "itemNutrition": 0.1}]})";
    // Read before the variable changes, since it is needed to point the content back afterwards.
    const fs::path shipped = engine::ContentDir();
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    std::vector<std::string> errors;
    ShopCatalogue c = ShopCatalogue::Load("shop/test.json", errors);
    ::setenv("POFO_CONTENT_DIR", shipped.c_str(), 1);
    // Cleaned up before the first assertion, so a fatal failure leaves no folder behind.
    fs::remove_all(dir);
    ASSERT_EQ(c.items.size(), 1u);
    EXPECT_EQ(c.items[0].itemName, "Ok");
    EXPECT_EQ(errors.size(), 6u);

    // The shipped shops load clean; the laboratory has every code, the kitchen both stews.
    errors.clear();
    ShopCatalogue lab = ShopCatalogue::Load("shop/laboratory.json", errors);
    ShopCatalogue kitchen = ShopCatalogue::Load("shop/kitchen.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    std::set<int> types;
    int simple = 0, random = 0;
    for (const auto& i : lab.items) {
        // A set, so two potions with the same sequence count once and the size check below really
        // means full coverage.
        if (auto t = PotionEffects::SequenceFor(i.itemNutrition)) types.insert(int(*t));
        else if (PotionEffects::IsSimple(i.itemNutrition)) ++simple;
        else ++random;
    }
    EXPECT_EQ(types.size(), size_t(kPotionTypeCount));
    EXPECT_EQ(simple, 5);
    EXPECT_GE(random, 1);
    EXPECT_TRUE(lab.Find("Maximo") && lab.Find("Random"));
    int stews = 0;
    // Each comparison adds 0 or 1. It is exact, so the price list must load as the very floats
    // 1.1f and 1.2f.
    for (const auto& i : kitchen.items) stews += i.itemNutrition == 1.1f || i.itemNutrition == 1.2f;
    EXPECT_EQ(stews, 2);
    EXPECT_TRUE(kitchen.rejectIfFull);
}

}  // namespace
}  // namespace shoptest
