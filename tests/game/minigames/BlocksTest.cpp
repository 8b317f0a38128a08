// The arcade building blocks: the pool, the spawners' lanes and ranges, swipes and the tap
// buffer through the input queue, the hearts, the background changer and the stick's keys.
#include <set>

#include "MinigameFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Inject.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/framework/blocks/InputBuffer.h"
#include "game/minigames/framework/blocks/ItemPool.h"
#include "game/minigames/framework/blocks/LifeBar.h"
#include "game/minigames/framework/blocks/Spawner.h"
#include "game/minigames/framework/blocks/SwipeInput.h"
#include "game/minigames/framework/blocks/VirtualJoystick.h"
#include "game/art/Icons.h"

namespace minigametest {
namespace {

struct Blocks : MinigameFixture {
    // Variations repeat in turn: four items of two variations get the indices 0, 1, 0, 1.
    std::vector<PoolableObject*> MakeItems(int count, int variations) {
        std::vector<PoolableObject*> items;
        for (int i = 0; i < count; ++i) {
            auto& item = GameObject::Create("Item" + std::to_string(i)).AddComponent<PoolableObject>();
            item.objectIndex = i % variations;
            items.push_back(&item);
        }
        return items;
    }
};

TEST_F(Blocks, ThePoolHandsOutTheAskedVariationAndTakesItBackOnce) {
    // Two items of each variation, so a third request for variation 1 has to fail while two of
    // variation 0 remain.
    ItemPool pool(MakeItems(4, 2), "Test");
    EXPECT_EQ(pool.pool.size(), 4u);
    PoolableObject* a = pool.GetItem(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectIndex, 1);
    EXPECT_TRUE(a->gameObject().activeSelf());
    PoolableObject* b = pool.GetItem(1);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // No variation 1 is left: the other items are kept, in order, and nothing comes out.
    LogCapture log;
    EXPECT_EQ(pool.GetItem(1), nullptr);
    EXPECT_TRUE(log.Contains("No index found"));
    EXPECT_EQ(pool.pool.size(), 2u);
    a->Despawn();
    // The second call must change nothing: the pool grows from 2 to 3, not to 4. An item entered
    // twice could be handed to two users.
    a->Despawn();
    EXPECT_EQ(pool.pool.size(), 3u);
    EXPECT_FALSE(a->gameObject().activeSelf());
    // Brings back the one still out, b, without adding a again.
    pool.ReturnAllItemsToPool();
    EXPECT_EQ(pool.pool.size(), 4u);
    EXPECT_EQ(pool.outCount(), 0);
    ItemPool empty;
    // A pool built without items answers with null as well.
    EXPECT_EQ(empty.GetItem(0), nullptr);
}

TEST_F(Blocks, LaneSpawnersNeverPutTwoItemsInOneLaneAndEndWhenLanesRunOut) {
    // A fixed seed makes the same draws on each run, so a failure can be repeated.
    Random::Seed(3);
    auto& object = GameObject::Create("Spawner");
    // Kept inactive until obstacles and lanes are set, because the spawner takes them over when it
    // becomes active.
    object.SetActive(false);
    auto& spawner = object.AddComponent<SpawnerInLane>();
    spawner.obstacles = MakeItems(12, 1);
    for (float y : {-2.f, 0.f, 2.f}) {
        auto& lane = GameObject::Create("Lane");
        lane.transform().SetPosition({0, y, 0});
        spawner.lanes.push_back(&lane.transform());
    }
    spawner.maxSpawnCountPerRound = 5;  // more than the lanes: clamped
    object.SetActive(true);
    for (int step = 0; step < 40; ++step) {
        // Each round uses up to three of the twelve items; without the return the pool would run
        // dry and the later rounds would test nothing.
        spawner.itemPool.ReturnAllItemsToPool();
        spawner.SpawnProcess();
        // A set drops repeats, so equal sizes mean that no lane was used twice in the round.
        std::set<float> heights(spawner.lastHeights.begin(), spawner.lastHeights.end());
        EXPECT_EQ(heights.size(), spawner.lastHeights.size());
        EXPECT_LE(spawner.lastHeights.size(), 3u);
        // Each recorded height must stand for an item really taken from the pool.
        EXPECT_EQ(spawner.itemPool.outCount(), int(spawner.lastHeights.size()));
    }

    auto& rangeObject = GameObject::Create("Range");
    rangeObject.SetActive(false);
    auto& range = rangeObject.AddComponent<SpawnerInRange>();
    range.obstacles = MakeItems(8, 1);
    range.spawnRange = 1.f;  // room for one: the others give up instead of drawing forever
    range.maxSpawnCountPerRound = 4;
    rangeObject.SetActive(true);
    for (int step = 0; step < 20; ++step) {
        range.itemPool.ReturnAllItemsToPool();
        range.SpawnProcess();
        // Exactly one: the first item must still appear although the other three find no room.
        EXPECT_EQ(range.lastHeights.size(), 1u);
    }
}

TEST_F(Blocks, ItemsLeftBehindGoBackToThePoolOnTheNextStep) {
    auto& player = GameObject::Create("Player");
    auto& object = GameObject::Create("Spawner");
    object.SetActive(false);
    auto& spawner = object.AddComponent<Spawner>();
    spawner.obstacles = MakeItems(3, 1);
    spawner.player = &player.transform();
    object.SetActive(true);
    PoolableObject* far = spawner.SpawnProcess();
    PoolableObject* near = spawner.SpawnProcess();
    ASSERT_TRUE(far && near);
    // With the player at 10, the items end up 6.1 and 5.9 behind. The first goes back and the
    // second stays, so the limit lies between these distances.
    player.transform().SetPosition({10, 0, 0});
    far->transform().SetPosition({3.9f, 0, 0});
    near->transform().SetPosition({4.1f, 0, 0});
    spawner.DespawnBehind();
    EXPECT_TRUE(spawner.itemPool.Contains(far));
    EXPECT_FALSE(spawner.itemPool.Contains(near));
}

TEST_F(Blocks, SwipesPastTheSensitivityCountAndSlowDragsNever) {
    Screen::SetSize(1080, 1920);
    auto& object = GameObject::Create("Swipes");
    auto& swipe = object.AddComponent<SwipeXInput>();
    // Moves the finger in equal steps, one frame each, and leaves it down, so the caller asks for
    // the direction before lifting it. A drag of 10 in 2 frames passes 505 and 510.
    auto drag = [&](float distance, int frames) {
        InputInjector::TouchDown(1, {500, 900});
        Frame();
        for (int i = 1; i <= frames; ++i) {
            InputInjector::TouchMove(1, {500 + distance * float(i) / float(frames), 900});
            Frame();
        }
    };
    // The comparison is strict: 10 is not yet a swipe, while the 11 to the left below is one.
    drag(10.f, 2);  // exactly the sensitivity
    EXPECT_EQ(swipe.GetSwipeDirectionX(), SwipeDirectionX::DontMove);
    InputInjector::TouchUp(1, {510, 900});
    Frame();
    drag(-11.f, 2);
    EXPECT_EQ(swipe.GetSwipeDirectionX(), SwipeDirectionX::Left);
    EXPECT_EQ(swipe.GetSwipeDirectionX(), SwipeDirectionX::DontMove);  // reported once
    InputInjector::TouchUp(1, {489, 900});
    Frame();
    // Held still for 0.15 s: the samples are gone, then a small move is not a swipe.
    drag(6.f, 1);
    Seconds(0.2);
    // The finger stands at 506 and moves 6 more. Measured from the first touch that is 12, enough
    // for a swipe, so the answer depends on the old samples having expired.
    InputInjector::TouchMove(1, {512, 900});
    Frame();
    EXPECT_EQ(swipe.GetSwipeDirectionX(), SwipeDirectionX::DontMove);
    InputInjector::TouchUp(1, {512, 900});
    Frame();
}

TEST_F(Blocks, ATapJustBeforeLandingStillCounts) {
    auto& buffer = GameObject::Create("Buffer").AddComponent<InputBuffer>();
    int jumps = 0;
    for (double before : {0.2, 0.3}) {
        // Keeps a tap of the earlier round from being counted in this one.
        buffer.inputBuffer.clear();
        InputInjector::TouchDown(1, {500, 900});
        Frame();
        InputInjector::TouchUp(1, {500, 900});
        Frame();
        // The frame of the release has already passed since the tap, so one sixtieth is taken off
        // and the tap is exactly this old when it is checked.
        Seconds(before - 1.0 / 60);
        const int was = jumps;
        // The condition is true at once, as on landing, so the age of the tap alone decides
        // whether the action runs.
        buffer.ProcessBufferedInput([] { return true; }, [&] { ++jumps; });
        // 0.2 s still counts and 0.3 s is too late; 0.225 here just parts the two cases.
        EXPECT_EQ(jumps - was, before < 0.225 ? 1 : 0) << before;
    }
}

TEST_F(Blocks, HeartsStopAtTheMostAndNoneLeftEndsTheGame) {
    // The hearts end a running game, so one is opened and started first.
    OpenGame();
    Play();
    auto& bar = GameObject::Create("Hearts", &screens.playfield->transform()).AddComponent<LifeBar>();
    bar.GiveLife(3);
    // Four is the most: further lives are dropped, so the next loss leaves 3 and the game goes on.
    EXPECT_EQ(bar.currentLife, 4);
    bar.LoseLife();
    EXPECT_EQ(bar.currentLife, 3);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    bar.SetLife(0);
    EXPECT_TRUE(GameOverPanel::isGameOver());
}

TEST_F(Blocks, ABackgroundChangerWithOnePictureKeepsItAndTheStickReadsKeys) {
    auto& object = GameObject::Create("Background");
    object.SetActive(false);
    auto& rotator = object.AddComponent<BackgroundRotator>();
    rotator.backgrounds = {&art::CoinIcon()};
    object.SetActive(true);
    // With a single picture there is no other to change to; the call must return and keep index 0.
    rotator.ChangeBackground();
    EXPECT_EQ(rotator.current(), 0);
    rotator.backgrounds.push_back(&art::TicketIcon());
    rotator.ChangeBackground();
    // Now there is one other picture, so the result is certain without a seed.
    EXPECT_EQ(rotator.current(), 1);

    auto& stick = GameObject::Create("Stick").AddComponent<VirtualJoystick>();
    // Left is negative and right positive. Each press or release needs a frame before the stick
    // can read it, and the first key is let go before the second so that they do not mix.
    InputInjector::PressKey("a");
    Frame();
    EXPECT_EQ(stick.Horizontal(), -1.f);
    InputInjector::ReleaseKey("a");
    InputInjector::PressKey("right");
    Frame();
    EXPECT_EQ(stick.Horizontal(), 1.f);
    InputInjector::ReleaseKey("right");
    Frame();
    EXPECT_EQ(stick.Horizontal(), 0.f);
}

}  // namespace
}  // namespace minigametest
