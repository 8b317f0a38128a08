// The companions' rules without a scene: the draw and its odds, the catalogue and its checks,
// the saved keys in both spellings, and upper-casing names.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <stdlib.h>
#include <unistd.h>

#include "CompanionFixture.h"
#include "game/companions/ChangeTitleByMascot.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetDraw.h"
#include "game/companions/PetKeys.h"
#include "game/companions/TextCase.h"

namespace comptest {
namespace {

// A crate can be drawn when it has at least three weights, each finite and none negative, with a
// sum above zero. {5, 5} fails on its count alone, and {1, -1, 3} fails although it adds up to 3.
// Zeros are allowed beside a positive weight, as in {0, 0, 1}.
TEST(PetDrawRules, CrateNeedsThreeEntriesAndAPositiveFiniteTotal) {
    struct Case {
        std::vector<double> w;
        bool ok;
    } cases[] = {{{}, false},           {{5, 5}, false},         {{0, 0, 0}, false}, {{1, -1, 3}, false},
                 {{1, NAN, 1}, false}, {{1, INFINITY, 1}, false}, {{0, 0, 1}, true}, {{60, 30, 9, 1}, true}};
    for (const Case& c : cases) EXPECT_EQ(PetDraw::CanDraw(c.w), c.ok) << c.w.size();
}

TEST(PetDrawRules, CumulativePickNeverLandsOnAZeroWeightEvenAtTheEnds) {
    // The total is 4, so entry 1 owns the first three quarters of the range and entry 3 the last
    // quarter. Zeros sit at both ends and in the middle, where a careless comparison would pick
    // them.
    const std::vector<double> w{0, 3, 0, 1, 0};
    std::map<int, int> hits;
    // Counting k up to and including 1000 gives 1001 evenly spaced draws, with both 0 and 1 among
    // them.
    for (int k = 0; k <= 1000; ++k) ++hits[PetDraw::PickByWeight(w, k / 1000.0)];
    // r = 1 (the top end of a closed draw) still lands on a positive entry.
    EXPECT_EQ(PetDraw::PickByWeight(w, 1.0), 3);
    EXPECT_EQ(PetDraw::PickByWeight(w, 0.0), 1);
    // The map gets a key for whatever index comes back, so two keys mean no zero entry and no -1
    // was ever returned.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR(hits[1] / 1001.0, 0.75, 0.01);
    // With nothing to land on the pick is -1, which a caller must not use as an index.
    EXPECT_EQ(PetDraw::PickByWeight({0, 0, 0}, 0.5), -1);
}

TEST(PetDrawRules, ShuffleNeverShowsEntryZeroNorRepeatsAndCoversTheRest) {
    auto uniform = [](int lo, int hi) { return engine::Random::Range(lo, hi); };
    engine::Random::Seed(3);
    for (int count : {3, 4, 7}) {
        std::set<int> seen;
        // A previous index of -1 stands for no entry shown yet, so it excludes nothing from the
        // first pick.
        int prev = PetDraw::NextShuffleIndex(count, -1, uniform);
        for (int i = 0; i < 400; ++i) {
            const int next = PetDraw::NextShuffleIndex(count, prev, uniform);
            ASSERT_GE(next, 1);
            ASSERT_LT(next, count);
            ASSERT_NE(next, prev);
            seen.insert(next);
            prev = next;
        }
        // Entry 0 is left out, so 7 entries leave 6 to be seen. With 3 entries just 1 and 2
        // remain, and the shuffle has to alternate between them.
        EXPECT_EQ(int(seen.size()), count - 1) << count;
    }
    // The sum is checked as well as the count, because lengthening one step would still leave
    // twenty of them.
    float total = 0;
    for (float s : PetDraw::ShuffleSteps()) total += s;
    EXPECT_EQ(PetDraw::ShuffleSteps().size(), 20u);
    EXPECT_NEAR(total, 3.94f, 0.01f);
}

TEST(PetDrawRules, SeededDrawsFollowTheWeightsPerCompanionAndPerCategory) {
    engine::Random::Seed(2026);
    const PetCatalogue& cat = PetCatalogue::Shipped();
    // The seven entries are the five companions of the species plus its two derived legendaries,
    // each with its weight and category.
    const auto sprites = OpenLootbox::BuildSprites(cat, PetSpecie::Cat);
    ASSERT_EQ(sprites.size(), 7u);
    constexpr int kN = 35000;
    std::vector<int> counts(sprites.size());
    for (int i = 0; i < kN; ++i) ++counts[size_t(OpenLootbox::DrawIndex(sprites))];
    double total = 0;
    for (const auto& s : sprites) total += s.weight;
    std::map<PetCategory, double> expected, seen;
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Each count is binomial, so the allowance follows the entry's own share. For p = 0.2 the
        // mean is 7000 and sigma about 75, which lets the count stray by about 337.
        const double p = sprites[i].weight / total, mean = kN * p, sigma = std::sqrt(kN * p * (1 - p));
        EXPECT_LE(std::fabs(counts[i] - mean), 4.5 * sigma) << "entry " << i << " drawn " << counts[i] << " of " << mean;
        // Entries of the same category are added together here, so the second check covers
        // category shares and not single companions.
        expected[sprites[i].category] += mean;
        seen[sprites[i].category] += counts[i];
    }
    double chi = 0;
    // Each category adds its squared miss divided by the expected count: 385 seen where 350 were
    // expected adds 35 * 35 / 350 = 3.5.
    for (auto [category, e] : expected) chi += (seen[category] - e) * (seen[category] - e) / e;
    EXPECT_LT(chi, 16.3);

    // A category left out of the weights is never drawn, the others keep their shares.
    PetCatalogue noEpic = SmallCatalogue({{"A", PetCategory::Common}, {"B", PetCategory::Epic}, {"C", PetCategory::Rare}},
                                         {{PetCategory::Common, 2}, {PetCategory::Rare, 1}});
    // The Epic companion keeps its place in the list with no weight, so index 1 is still B. A and
    // C weigh 2 and 1, which gives A two thirds of the draws.
    const auto few = OpenLootbox::BuildSprites(noEpic, PetSpecie::Cat);
    std::vector<int> c2(3);
    for (int i = 0; i < 3000; ++i) ++c2[size_t(OpenLootbox::DrawIndex(few))];
    EXPECT_EQ(c2[1], 0);
    EXPECT_NEAR(c2[0] / 3000.0, 2.0 / 3.0, 0.04);
}

TEST(CompanionCatalogue, ShippedContentLoadsCleanWithDerivedLegendariesAndDrawnPictures) {
    std::vector<std::string> errors;
    PetCatalogue cat = PetCatalogue::Load("companions", errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(cat.petCategories.size(), size_t(kPetSpecieCount));
    std::set<std::string> names;
    for (const PetCategorySO& s : cat.petCategories) {
        EXPECT_EQ(s.pets.size(), 5u) << SpecieName(s.petSpecie);
        // The list is what crates draw from: the five companions written in the catalogue and two
        // legendaries derived from them.
        ASSERT_EQ(s.list.size(), 7u) << SpecieName(s.petSpecie);
        EXPECT_TRUE(OpenLootbox::CanOpen(cat, s.petSpecie));
        for (const PetSO& p : s.list) {
            // The set spans all species, so an asset name may not repeat even between two of them.
            // The accessory key holds the asset name without the species, and a shared name would
            // make two companions share what they wear.
            EXPECT_TRUE(names.insert(p.assetName).second) << p.assetName;
            EXPECT_TRUE(art::HasPictures(p)) << p.assetName;
        }
        EXPECT_NE(cat.GetDesign(s.petSpecie), nullptr);
    }
    ASSERT_NE(cat.GetPet(PetSpecie::Cat, "Cat_Tabby"), nullptr);
    const PetSO* gold = cat.GetPet(PetSpecie::Cat, "Pet_Gold_Tabby");
    ASSERT_NE(gold, nullptr);
    const PetSO* base = cat.GetPet(PetSpecie::Cat, "Cat_Tabby");
    // A derived legendary takes type and skin from its base, but has its own category, overlay and
    // display name.
    EXPECT_EQ(gold->petCategory, PetCategory::Legendary);
    EXPECT_EQ(gold->overlayTex, "Gold");
    EXPECT_EQ(gold->petType, base->petType);
    EXPECT_EQ(gold->petSkin, base->petSkin);
    EXPECT_EQ(gold->petName, "Michi de Oro");
    // The list keeps the catalogue order: companions first, then legendaries.
    EXPECT_EQ(cat.RetrievePetList().front().second->assetName, "Cat_Tabby");
    EXPECT_EQ(cat.spots.size(), 9u);
    EXPECT_EQ(cat.accessories.size(), size_t(art::kPetAccessoryCount));
}

TEST(CompanionCatalogue, FaultyEntriesAreNamedAndLeftOut) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("pofo-companions-bad-" + std::to_string(::getpid()));
    fs::create_directories(dir / "companions");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it. After the good Cat_A come a repeated asset, a blank in an asset name, a colour
    // that is not hex and an unknown type. The legendaries have a missing base and an unknown
    // metal, and the last species is unknown.
    std::ofstream(dir / "companions/catalogue.json") << R"({"species": [
      {"specie": "Cat", "pets": [
        {"asset": "Cat_A", "type": "Tabby", "category": "Common", "name": "A", "skin": "Plain", "colors": ["#FFFFFF", "#FFFFFF", "#FFFFFF"]},
        {"asset": "Cat_A", "type": "Orange", "category": "Rare", "name": "Twice", "skin": "Plain", "colors": ["#FFFFFF", "#FFFFFF", "#FFFFFF"]},
        {"asset": "Cat B", "type": "White", "category": "Rare", "name": "Blank", "skin": "Plain", "colors": ["#FFFFFF", "#FFFFFF", "#FFFFFF"]},
        {"asset": "Cat_C", "type": "White", "category": "Rare", "name": "C", "skin": "Plain", "colors": ["#FFFFFF", "red", "#FFFFFF"]},
        {"asset": "Cat_D", "type": "Gold", "category": "Common", "name": "D", "skin": "Plain", "colors": ["#FFFFFF", "#FFFFFF", "#FFFFFF"]}],
       "legendaryPets": [{"name": "Lost", "base": "Cat_Missing", "metal": "Gold"}, {"name": "Tin", "base": "Cat_A", "metal": "Tin"}]},
      {"specie": "Dragon", "pets": []}]})";
    std::ofstream(dir / "companions/shop.json") << R"({"probabilities": {"Common": 60, "Rare": -1, "Mythic": 3},
      "crates": [{"specie": "Cat", "name": "CAJA", "price": 0, "color": "#FF0000"}], "accessories": [{"name": "Hat"}]})";
    std::ofstream(dir / "companions/spots.json") << R"({"rooms": [{"left": 1, "right": 3, "y": -5}]})";
    const char* before = std::getenv("POFO_CONTENT_DIR");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = before ? before : "";
    ::setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    std::vector<std::string> errors;
    PetCatalogue cat = PetCatalogue::Load("companions", errors);
    // A variable that was not set before is removed again, since an empty value is not the same as
    // an absent one.
    if (before) ::setenv("POFO_CONTENT_DIR", saved.c_str(), 1);
    else ::unsetenv("POFO_CONTENT_DIR");

    std::string all;
    for (const auto& e : errors) all += e + "\n";
    // Each fragment names the place of one fault, counted from zero: "colors"[1] is the second
    // colour, "red".
    for (const char* fault : {"appears twice", "\"asset\" must be", "\"colors\"[1]", "unknown \"type\"", "Cat_Missing",
                              "\"metal\" Gold or Diamond", "unknown \"specie\"", "probabilities.Rare", "probabilities.Mythic",
                              "crates[0]", "accessories[0]", "rooms[0]"})
        EXPECT_NE(all.find(fault), std::string::npos) << fault << "\n" << all;
    // The unknown species is dropped whole, which leaves the cat.
    ASSERT_EQ(cat.petCategories.size(), 1u);
    // Only the good companion is drawn from; the legendary with a missing base stays listed as
    // an entry (shown locked) but is not drawn.
    EXPECT_EQ(cat.petCategories[0].list.size(), 1u);
    EXPECT_EQ(cat.petCategories[0].legendaryPets.size(), 1u);
    // One drawable companion is left and a draw needs three, so the crate stays shut.
    EXPECT_FALSE(OpenLootbox::CanOpen(cat, PetSpecie::Cat));
    EXPECT_EQ(cat.spots.size(), 1u);  // defaults kept in its place
    fs::remove_all(dir);
}

TEST_F(CompanionFixture, CompanionKeysWriteTheNumberAndReadBothSpellings) {
    struct Case {
        const char* value;
        bool present;
        PetSpecie specie = PetSpecie::Cat;
        const char* asset = "";
    } cases[] = {{"3_Hamster_Normal", true, PetSpecie::Hamster, "Hamster_Normal"},
                 {"Hamster_Hamster_Normal", true, PetSpecie::Hamster, "Hamster_Normal"},
                 {"0_Pet_Gold_Tabby", true, PetSpecie::Cat, "Pet_Gold_Tabby"},
                 {"", false}, {"7_Cat_Tabby", false}, {"Dragon_X", false}, {"Cat", false}, {"1_", false}, {"-1_Dog_Husky", false}};
    // The value splits at its first underscore, so "0_Pet_Gold_Tabby" gives species 0 and asset
    // "Pet_Gold_Tabby". An unknown number or name, a missing underscore or an empty asset makes
    // the whole value read as absent.
    for (const Case& c : cases) {
        Prefs::SetString("currentPet", c.value);
        auto ref = PetKeys::ReadCurrent();
        ASSERT_EQ(ref.has_value(), c.present) << c.value;
        if (ref) {
            EXPECT_EQ(ref->specie, c.specie) << c.value;
            EXPECT_EQ(ref->assetName, c.asset) << c.value;
        }
    }
    // Writing uses the species number, here 4, even though reading also takes the name.
    PetKeys::SetCurrent(PetSpecie::Bunny, "Bunny_Red");
    EXPECT_EQ(Prefs::GetString("currentPet"), "4_Bunny_Red");
    PetKeys::Unlock(PetSpecie::Dog, "Dog_Husky");
    EXPECT_TRUE(Prefs::HasKey("petUnlocked_1_Dog_Husky"));
    // An unlock saved under the species name counts as well, but only for that species: the
    // Hamster lookup of the same asset fails.
    Prefs::SetInt("petUnlocked_Raccoon_Raccoon_Red", 1);
    EXPECT_TRUE(PetKeys::IsUnlocked(PetSpecie::Raccoon, "Raccoon_Red"));
    EXPECT_FALSE(PetKeys::IsUnlocked(PetSpecie::Hamster, "Raccoon_Red"));

    // The whole text must be a number, so a leading blank, a decimal or a stray letter reads as
    // -1, the same as wearing nothing.
    for (auto [stored, index] : {std::pair{"2", 2}, {"-1", -1}, {"x1", -1}, {"1.5", -1}, {"", -1}, {" 3", -1}}) {
        Prefs::SetString("PetAcs_Cat_Tabby", stored);
        EXPECT_EQ(PetKeys::ReadAccessory("Cat_Tabby"), index) << stored;
    }
    EXPECT_EQ(PetKeys::ReadAccessory("Nobody"), -1);
}

TEST(CompanionText, UpperCaseKeepsSpanishLettersWholeAndTitlesNameTheCompanionEachTime) {
    EXPECT_EQ(Utf8Upper("Piñón"), "PIÑÓN");
    // The sign ÷ lies among the lower-case accented letters in Unicode but is not one, and the
    // capital of ÿ lies outside that block, so both stay as they are. The four-byte emoji passes
    // through whole.
    EXPECT_EQ(Utf8Upper("Hámster Diamante ü ÿ ÷ 🐱"), "HÁMSTER DIAMANTE Ü ÿ ÷ 🐱");
    // Only the inserted name is upper-cased; the "y" between the two placeholders keeps its case.
    EXPECT_EQ(ChangeTitleByMascot::Format("%mascot y %mascot!", "Trébol"), "TRÉBOL y TRÉBOL!");
    EXPECT_EQ(ChangeTitleByMascot::Format("SIN NOMBRE", "Trébol"), "SIN NOMBRE");
}

}  // namespace
}  // namespace comptest
