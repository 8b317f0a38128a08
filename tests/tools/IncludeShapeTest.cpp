// The include-shape rules on a table of includes, and the scan on a small tree written here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/pofo-include-shape/IncludeShape.h"

namespace fs = std::filesystem;
using namespace pofo::shape;

namespace {

// BrokenRule looks only at the two path strings, so no file named in the table has to exist.
TEST(IncludeShape, EachLayerMayIncludeOnlyWhatLiesUnderIt) {
    struct Case {
        const char* from;
        const char* to;
        // True when BrokenRule must return a rule text. The wording is not compared, so a rule can
        // be reworded without touching the table.
        bool breaks;
    };
    // Rows cover both directions between layers where the direction matters.
    // game/ui/PopUpManager.cpp may include game/core/EconomySystem.h, while
    // game/core/EconomySystem.cpp may not include game/ui/PopUpManager.h. The tests/ row that
    // includes game/scenes breaks even though tests are otherwise unrestricted, because the scene
    // rule is checked before the rules of each layer.
    const Case cases[] = {
        {"engine/render/Sprite.cpp", "engine/core/Component.h", false},
        {"engine/render/Sprite.cpp", "game/art/UiArt.h", true},
        {"engine/app/App.cpp", "app/pofo/main.h", true},
        {"game/art/PofoBody.cpp", "engine/render/Drawing.h", false},
        {"game/art/PofoBody.cpp", "game/ui/UiKit.h", true},
        {"game/core/EconomySystem.cpp", "engine/store/Prefs.h", false},
        {"game/core/EconomySystem.cpp", "game/ui/PopUpManager.h", true},
        {"game/core/EconomySystem.cpp", "game/pet/NeedBar.h", true},
        {"game/ui/PopUpManager.cpp", "game/core/EconomySystem.h", false},
        {"game/ui/UiKit.cpp", "game/art/UiArt.h", false},
        {"game/ui/localization/Language.cpp", "game/ui/UiKit.h", false},
        {"game/ui/PopUpManager.cpp", "game/pet/PlayerStatusBars.h", true},
        {"game/ui/BarLook.cpp", "game/home/hud/HouseHud.h", true},
        {"game/ui/Shell.cpp", "game/companions/Crate.h", true},  // a folder added later is a subsystem too
        {"game/pet/NeedBar.h", "game/ui/BarLevel.h", false},
        {"game/home/hud/HouseHud.cpp", "game/pet/NeedBar.h", false},
        {"game/minigames/games/car/DriveScene.cpp", "game/minigames/framework/Session.h", false},
        {"game/pet/PofoPrefab.cpp", "game/scenes/HouseScene.h", true},
        {"game/scenes/HouseScene.cpp", "game/home/hud/HouseHud.h", false},
        {"game/scenes/HouseScene.cpp", "game/scenes/SceneCommon.h", false},
        {"game/scenes/HouseScene.cpp", "tests/game/ui/ShellFixture.h", true},
        {"app/pofo/main.cpp", "game/scenes/GameBoot.h", false},
        {"bench/house/HouseBench.cpp", "game/scenes/GameBoot.h", false},
        {"tests/game/pet/PetTest.cpp", "game/scenes/HouseScene.h", true},
        {"tests/game/pet/PetTest.cpp", "game/pet/NeedBar.h", false},
        {"server/chat/ChatWire.cpp", "game/core/Base64Encoding.h", false},
        {"game/ui/UiKit.cpp", "gtest/gtest.h", false},  // outside the checkout
    };
    for (const Case& c : cases) {
        // An empty string means the include is allowed. The text is printed on failure, which
        // shows the rule that fired for a pair expected to pass.
        std::string rule = BrokenRule(c.from, c.to);
        EXPECT_EQ(!rule.empty(), c.breaks) << c.from << " -> " << c.to << ": " << rule;
    }
}

// The name is the first folder after game/, however deep the file lies, so game/home/shop and
// game/home/hud both count as "home".
TEST(IncludeShape, SubsystemsAreTheFoldersOfGameBesideTheLayers) {
    EXPECT_EQ(Subsystem("game/home/shop/ShopScreen.cpp"), "home");
    EXPECT_EQ(Subsystem("game/minigames/games/car/Car.h"), "minigames");
    // Layer folders inside game/ and paths outside it give an empty name. tests/game/pet is among
    // them because the path must start with game/, not merely contain it.
    for (const char* p : {"game/ui/UiKit.h", "game/core/PofoLevel.h", "game/art/Icons.h", "game/scenes/GameBoot.h",
                          "engine/core/Log.h", "tests/game/pet/PetFixture.h"})
        EXPECT_EQ(Subsystem(p), "") << p;
}

// Gives each test an empty source tree on disk. The process id in the folder name keeps test
// processes running at the same time apart.
struct Tree : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("pofo-include-shape-" + std::to_string(::getpid()));
    // Clears leftovers from an earlier process with the same id, since one stray source file would
    // add entries to the exact lists compared below.
    void SetUp() override { fs::remove_all(root); }
    void TearDown() override { fs::remove_all(root); }
    // Creates the parent folders and replaces a file that already exists, which the two-way test
    // uses to change an include. The stream is a temporary, so the text is flushed and closed
    // before the next statement scans the tree.
    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
};

// Follows the whole path from files on disk through ScanTree to Breaches. Names are resolved
// during the scan, so the order of the Write calls does not matter.
TEST_F(Tree, TheScanResolvesNamesAndListsEveryBreakWithItsLine) {
    Write("engine/core/Log.h", "#pragma once\n");
    Write("game/pet/NeedBar.h", "#pragma once\n#include \"engine/core/Log.h\"\n");
    Write("game/ui/Bar.cpp",
          "#include \"game/ui/Bar.h\"\n"
          "// #include \"game/pet/NeedBar.h\" in a comment is no include\n"
          "#include <vector>\n"
          "  #  include \"game/pet/NeedBar.h\"\n"
          "#include \"Bar.h\"\n");
    // Angle brackets do not hide a project header: the name is looked up from the root and still
    // counts against the shell.
    Write("game/ui/Bar.h", "#pragma once\n#include <game/pet/NeedBar.h>\n");
    // Three steps up from tests/game/ui reach the root, so the first name must be reduced to
    // game/ui/Bar.h. The second is found beside the test itself.
    Write("tests/game/ui/BarTest.cpp", "#include \"../../../game/ui/Bar.h\"\n#include \"Fixture.h\"\n");
    Write("tests/game/ui/Fixture.h", "#pragma once\n");
    Write("game/pet/Notes.txt", "#include \"game/scenes/HouseScene.h\"\n");  // not a source

    const std::vector<Include> includes = ScanTree(root);
    std::vector<std::string> seen;
    for (const Include& i : includes) seen.push_back(i.file + ":" + std::to_string(i.line) + " " + i.target);
    // Sorted by file and then by line, so Bar.cpp comes before Bar.h. "vector" stays as written
    // because no file of that name exists in the tree.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "game/pet/NeedBar.h:2 engine/core/Log.h",
                        "game/ui/Bar.cpp:1 game/ui/Bar.h",
                        "game/ui/Bar.cpp:3 vector",
                        "game/ui/Bar.cpp:4 game/pet/NeedBar.h",
                        "game/ui/Bar.cpp:5 game/ui/Bar.h",
                        "game/ui/Bar.h:2 game/pet/NeedBar.h",
                        "tests/game/ui/BarTest.cpp:1 game/ui/Bar.h",
                        "tests/game/ui/BarTest.cpp:2 tests/game/ui/Fixture.h",
                    }));

    // Only the two includes of NeedBar.h from game/ui break a rule. The test's includes are free,
    // and "vector" lies under no project folder.
    const std::vector<Breach> breaches = Breaches(includes);
    // Stops here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(breaches.size(), 2u);
    EXPECT_EQ(breaches[0].include.file, "game/ui/Bar.cpp");
    EXPECT_EQ(breaches[0].include.line, 4);
    EXPECT_EQ(breaches[1].include.file, "game/ui/Bar.h");
    EXPECT_NE(breaches[0].rule.find("shell"), std::string::npos) << breaches[0].rule;
}

TEST_F(Tree, CrossSubsystemIncludesAreCountedByPair) {
    // Two includes of game/pet add up to 2 for the pair home and pet, and game/home/Room.h is the
    // subsystem's own. None of these targets exist on disk, so they keep the names written here,
    // which is enough for counting.
    Write("game/home/hud/Hud.cpp", "#include \"game/pet/NeedBar.h\"\n#include \"game/pet/Pet.h\"\n#include \"game/home/Room.h\"\n");
    // Only the ads include counts, as game/ui is a layer and not a subsystem.
    Write("game/online/News.cpp", "#include \"game/ads/Banner.h\"\n#include \"game/ui/UiKit.h\"\n");
    const auto cross = CrossSubsystem(ScanTree(root));
    EXPECT_EQ(cross, (std::map<std::pair<std::string, std::string>, int>{{{"home", "pet"}, 2}, {{"online", "ads"}, 1}}));
}

// Subsystems include one way only: every include of a pair that goes both ways is listed,
// while one-way pairs, a subsystem's own folders and the tests stay allowed.
TEST_F(Tree, TwoSubsystemsThatIncludeEachOtherBreakTheShapeBothWays) {
    Write("game/online/News.cpp", "#include \"game/ui/UiKit.h\"\n#include \"game/ads/Banner.h\"\n");
    Write("game/ads/Banner.cpp", "#include \"game/online/Service.h\"\n");
    Write("game/home/hud/Hud.cpp", "#include \"game/pet/NeedBar.h\"\n#include \"game/home/Room.h\"\n");
    // Room.cpp and Hud.cpp include each other's headers, but both belong to home, so no pair of
    // subsystems arises.
    Write("game/home/Room.cpp", "#include \"game/home/hud/Hud.h\"\n");
    Write("game/minigames/games/car/Car.cpp", "#include \"game/goals/JobManager.h\"\n");
    // With Hud.cpp above, this would make home and pet a two-way pair if tests counted as part of
    // the subsystem they test.
    Write("tests/game/pet/PetTest.cpp", "#include \"game/home/Room.h\"\n");
    Write("game/pet/Pet.cpp", "#include \"game/core/PofoLevel.h\"\n");

    const std::vector<Breach> breaches = Breaches(ScanTree(root));
    std::vector<std::string> seen;
    for (const Breach& b : breaches) seen.push_back(b.include.file + ":" + std::to_string(b.include.line) + " " + b.rule);
    // The files are sorted, so ads comes first. Each message names the including side first, which
    // is why the two texts differ.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "game/ads/Banner.cpp:1 game/ads and game/online include each other: subsystems include one way only",
                        "game/online/News.cpp:2 game/online and game/ads include each other: subsystems include one way only",
                    }));

    // Cut one way and the pair is allowed.
    Write("game/ads/Banner.cpp", "#include \"game/ui/UiKit.h\"\n");
    // The tree is scanned again because the earlier list still holds the old include. online still
    // includes ads, but with no include coming back that is allowed.
    EXPECT_TRUE(Breaches(ScanTree(root)).empty());
}

}  // namespace
