// Pofo Car and Pofo Moto: the input rule, the road that keeps up (also with a boosted
// vehicle), the pickups over it, nitro, magnet, the roof and the revive, in the real scenes.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "../GameSceneFixture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/framework/blocks/Collectables.h"
#include "game/minigames/games/car/DriveCar.h"
#include "game/minigames/games/car/DriveContent.h"
#include "game/minigames/games/car/DriveScene.h"
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"

namespace minigametest {
namespace {

// These rules are static functions, so they are checked with plain numbers and without opening a
// scene.
TEST(DriveRules, InputPickupKindsAndSpacing) {
    // On a screen 1920 wide a held touch adds -1 on the left half and 1 on the right. The sum with
    // the keyboard is held within -1 to 1: key 1 and touch at 1500 give 1, not 2.
    struct InputCase {
        float keyboard;
        bool held;
        float x;
        float expected;
    } inputs[] = {
        {0, false, 0, 0},  {0, true, 100, -1}, {0, true, 1500, 1}, {1, true, 100, 0},  // right key + left half
        {1, true, 1500, 1}, {-1, false, 0, -1}, {0.5f, false, 0, 0.5f},
    };
    for (const InputCase& c : inputs)
        EXPECT_FLOAT_EQ(DriveCar::ProcessInput(c.keyboard, c.held, c.x, 1920), c.expected) << c.keyboard << " " << c.x;

    // The first number decides between kind 0, below 0.665, and the other two. The second then
    // picks kind 1 from 0.55 up and kind 2 below it, so 0.665 with 0.54 gives 2.
    struct KindCase {
        float first, second;
        int kind;
    } kinds[] = {{0.f, 0.9f, 0}, {0.664f, 0.f, 0}, {0.665f, 0.54f, 2}, {0.9f, 0.55f, 1}, {0.99f, 0.1f, 2}};
    for (const KindCase& k : kinds) EXPECT_EQ(InfiniteTerrainAccomodator::Variation(k.first, k.second), k.kind);

    // With more coins the spacing is divided by 1.75 and brought to a whole number: 10 / 1.75 =
    // 5.71 becomes 6, and 1 stays 1 instead of dropping to 0.
    EXPECT_EQ(InfiniteTerrainAccomodator::Spacing(10, false), 10);
    EXPECT_EQ(InfiniteTerrainAccomodator::Spacing(10, true), 6);  // 5.71
    EXPECT_EQ(InfiniteTerrainAccomodator::Spacing(7, true), 4);   // exactly 4
    EXPECT_EQ(InfiniteTerrainAccomodator::Spacing(1, true), 1);   // 0.571
}

struct Drive : GameSceneFixture {
    DriveCar* car = nullptr;
    InfiniteTerrainAccomodator* road = nullptr;

    // Takes the id so that the same helper serves the car and the moto. Both instances are read
    // after Start, and a test must call this before using car or road.
    void OpenDrive(int id) {
        Open(id, CanvasScaling::kLandscape);
        Start();
        car = DriveCar::instance;
        road = InfiniteTerrainAccomodator::instance;
        ASSERT_NE(car, nullptr);
        ASSERT_NE(road, nullptr);
    }
    int ItemsOut() const { return road->itemPool.outCount(); }
    // Sets the vehicle down 2.5 units above the hill at x. Both tires move with the body by their
    // anchors; left behind, they would be a whole jump away from it. The frame at the end lets the
    // scene take up the new place, so that transform() can be read.
    void Teleport(float x) {
        const float y = DriveHills::Current().Height(x) + 2.5f;
        car->carRb->SetPosition({x, y});
        car->frontTire->SetPosition(Vec2{x, y} + car->frontAnchor);
        car->backTire->SetPosition(Vec2{x, y} + car->backAnchor);
        Frame();
    }
};

TEST_F(Drive, TheRoadLeapfrogsAndCatchesUpWithAVehicleThatSkippedSegmentsInOneCheck) {
    OpenDrive(kCarId);
    const float L = road->terrainLength;
    const float first = road->segmentStart(0);
    EXPECT_FLOAT_EQ(road->segmentStart(1), first + L);
    EXPECT_GT(ItemsOut(), 0);  // pickups over the first hills
    // Far past both segments at once, as a long boost would leave it.
    Teleport(road->lenghtInterval + 3.2f * L);
    EXPECT_EQ(road->Check(), 4);
    EXPECT_EQ(road->timesMoved, 4);
    // The two segments are back under and ahead of the vehicle, end to end.
    const float x = car->transform().position().x;
    // Four moves leave either segment able to be the rear one, so the lower start is taken instead
    // of assuming index 0.
    const float a = std::min(road->segmentStart(0), road->segmentStart(1));
    EXPECT_LE(a, x);
    // Two segments laid end to end from a must reach at least 20 units beyond the vehicle.
    EXPECT_GT(a + 2 * L, x + 20.f);
    EXPECT_FLOAT_EQ(std::fabs(road->segmentStart(0) - road->segmentStart(1)), L);
    // Nothing is left behind, and the pickups are above the ground ahead.
    for (PoolableObject* item : road->itemPool.pooledItems) {
        // An item that the pool contains is waiting for reuse and has no place on the road, so its
        // position is skipped.
        if (road->itemPool.Contains(item)) continue;
        const Vec3 p = item->transform().position();
        EXPECT_GE(p.x, x - InfiniteTerrainAccomodator::kDespawnBehind);
        const float above = p.y - DriveHills::Current().Height(p.x);
        // The allowance of a thousandth covers float rounding at the two ends of the height range.
        EXPECT_GE(above, 3.25f - 1e-3f);
        EXPECT_LE(above, 4.5f + 1e-3f);
    }
    // Checking again from the same place must move nothing, or the road would run away from a
    // vehicle standing still.
    EXPECT_EQ(road->Check(), 0);
}

TEST_F(Drive, MoreCoinsPlacesAboutOneAndThreeQuarterTimesAsManyAndATinySpacingStillWorks) {
    OpenDrive(kCarId);
    // Gives the mean number of items that one SpawnCoins call puts out. The pool is emptied before
    // each round, so that ItemsOut counts that round alone. It leaves moreCoins and
    // numberOfItemsToSpawn changed on the road.
    auto placed = [&](bool more, int n, int rounds) {
        road->moreCoins = more;
        road->numberOfItemsToSpawn = n;
        int total = 0;
        for (int i = 0; i < rounds; ++i) {
            road->itemPool.ReturnAllItemsToPool();
            road->SpawnCoins(0);
            total += ItemsOut();
        }
        return double(total) / rounds;
    };
    // Spacing is random, so 300 rounds are averaged and the accepted ratio is a wide band around
    // 1.75.
    const double plain = placed(false, 10, 300), more = placed(true, 10, 300);
    EXPECT_GT(more / plain, 1.4);
    EXPECT_LT(more / plain, 2.4);
    EXPECT_GT(placed(false, 1, 20), 0.0);  // spacing drawn from -3..4 is held at one or more
}

TEST_F(Drive, NitroBoostsForFiveSecondsAndASecondOneRestartsTheClock) {
    OpenDrive(kCarId);
    road->itemPool.ReturnAllItemsToPool();  // no nitro pickup on the way
    const float before = car->carRb->velocity().x;
    car->StartNitro();
    EXPECT_FLOAT_EQ(car->speed, car->ogSpeed * 4);
    // Read before any frame runs, so the whole difference is the push and not driving.
    EXPECT_NEAR(car->carRb->velocity().x, before + DriveCar::kNitroPush, 1e-3);
    Seconds(4);
    // Restarted at 4 seconds. At 8.5 the boost must still be on, although the first one would have
    // ended at 5; at 9.2 it is 5.2 seconds since the restart and must be off.
    car->StartNitro();
    Seconds(4.5);
    EXPECT_TRUE(car->nitroActive());
    Seconds(0.7);
    EXPECT_FALSE(car->nitroActive());
    // Back at the plain speed: the second start must not have taken the boosted speed as the one
    // to return to.
    EXPECT_FLOAT_EQ(car->speed, car->ogSpeed);
}

TEST_F(Drive, TheMagnetPullsCoinsOnlyAndAPickupPaysOnce) {
    OpenDrive(kCarId);
    car->ActivateMagnet();
    CoinCollectable* coin = nullptr;
    CoinCollectable* clock = nullptr;
    // Looks among the items that are out for the first of index 0, the coin, and the first of
    // index 1, the clock.
    for (PoolableObject* item : road->itemPool.pooledItems) {
        auto* c = item->gameObject().GetComponent<CoinCollectable>();
        if (!c || road->itemPool.Contains(item)) continue;
        if (item->objectIndex == 0 && !coin) coin = c;
        if (item->objectIndex == 1 && !clock) clock = c;
    }
    // Pickups are drawn at random, so there may be no clock out; one is then spawned directly. The
    // cast is unchecked and relies on index 1 being a CoinCollectable.
    if (!clock) clock = static_cast<CoinCollectable*>(road->SpawnProcess({30, 8, 0}, 1));
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(clock, nullptr);
    const Vec3 me = car->transform().position();
    // Both start at the same spot, 20 ahead and 6 up, so distance cannot explain a difference
    // between them.
    coin->transform().SetPosition({me.x + 20, me.y + 6, 0});
    clock->transform().SetPosition({me.x + 20, me.y + 6, 0});
    Seconds(1);
    // The coin is measured against where the vehicle is now, the clock against the place where it
    // was put, since it must not have moved at all.
    EXPECT_LT(coin->transform().position().x - car->transform().position().x, 16.f);
    EXPECT_NEAR(clock->transform().position().x, me.x + 20, 1e-3);
    // Taken after the wait, so that anything collected during that second does not count in the
    // comparison.
    const int score = Score();
    coin->Collect();
    coin->Collect();
    EXPECT_EQ(Score(), score + 1);
}

// Adds the game's id as a parameter to the Drive fixture; GetParam returns it.
struct DriveFlip : Drive, ::testing::WithParamInterface<int> {};

TEST_P(DriveFlip, TheRoofOnTheGroundEndsTheGameAndAReviveRightsTheVehicle) {
    OpenDrive(GetParam());
    {
        // Upside down a little above the ground: it falls on Pofo's head.
        car->FlipOver();
        Seconds(2);
        ASSERT_TRUE(GameOverPanel::isGameOver());
        EXPECT_FALSE(car->canMove);
        // Gives the player one skipper before the revive button is tapped.
        EconomySystem::AddSkippers(1);
        Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
        Frames(2);
        EXPECT_FALSE(GameOverPanel::isGameOver());
        EXPECT_TRUE(car->canMove);
        EXPECT_NEAR(car->Tilt(), 0.f, 2.f);
        // The revive has to give forward speed by itself, since no key has been pressed yet.
        EXPECT_GT(car->carRb->velocity().x, 0.f);
        // It drives on and stays on its wheels.
        InputInjector::PressKey("right");
        const float x = car->transform().position().x;
        Seconds(3);
        // The key is let go before the last checks, so it does not stay held after the test.
        InputInjector::ReleaseKey("right");
        EXPECT_GT(car->transform().position().x, x + 5.f);
        EXPECT_FALSE(GameOverPanel::isGameOver());
    }
}
// Runs the test once per id. Without this line the TEST_P body would have no values to run with.
INSTANTIATE_TEST_SUITE_P(CarAndMoto, DriveFlip, ::testing::Values(kCarId, kMotoId));

TEST(DriveContentFile, BothGamesLoadCleanAndBadValuesAreNamed) {
    for (const char* file : {"minigames/car.json", "minigames/moto.json"}) {
        std::vector<std::string> errors;
        // The content itself is dropped; for the shipped files only the list of errors matters
        // here.
        DriveContent::Load(file, errors);
        EXPECT_TRUE(errors.empty()) << file << ": " << errors.front();
    }
    // One fault each: a value out of range, a wrong type, a fraction where a whole number is
    // needed, and an interval of 20 where half of the length 100 asks for at least 50.
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"speed": -5})", "speed"},
        {R"({"wheelRadius": "big"})", "wheelRadius"},
        {R"({"numberOfItemsToSpawn": 2.5})", "numberOfItemsToSpawn"},
        {R"({"terrainLength": 100, "lenghtInterval": 20})", "lenghtInterval"},
    };
    const auto dir = std::filesystem::temp_directory_path() / ("drive-content-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    for (const Case& k : cases) {
        // Opening the stream empties the file left by the previous case, and the temporary closes
        // it before Load reads it.
        std::ofstream(dir / "minigames/car.json") << k.json;
        std::vector<std::string> errors;
        DriveContent c = DriveContent::Load("minigames/car.json", errors);
        ASSERT_EQ(errors.size(), 1u) << k.json;
        // The colons on both sides make the match cover the whole key, not a part of a longer one.
        EXPECT_NE(errors[0].find(std::string(": ") + k.key + ":"), std::string::npos) << errors[0];
        // Checked for every case: whichever value was bad, the content that comes back must still
        // meet these limits.
        EXPECT_GE(c.lenghtInterval, 0.5f * c.terrainLength);
        EXPECT_GT(c.speed, 0.f);
    }
    unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace minigametest
