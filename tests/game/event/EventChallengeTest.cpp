/*
 * Plays the event's challenges step by step and checks how they are won and lost. The Challenge
 * fixture starts a manager in an empty world and counts its stop and win events; RedLight and
 * Bridge build on it and hand the same manager to their player or bridge, so a sighting, a fall or
 * a finish shows up in its state. Time passes through World::RunFrame at sixtieths of a second,
 * and through Step for the walking player. The gathering and guard tests use no manager and clear
 * the world themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/DepthBody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/event/EventRules.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameLightPlayer.h"
#include "game/event/SquidGameMinigameManager.h"
#include "game/event/SquidGameSoldier.h"
#include "game/event/SquidGameTimeToGameOver.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/SoundSource.h"

using namespace engine;
using namespace pofo;

namespace {

// Prefs are emptied before and after because a loss wipes them and the tests write Money there.
// The fixed seed makes the random draws repeat from run to run.
struct Challenge : ::testing::Test {
    SquidGameMinigameManager* manager = nullptr;
    int stops = 0, wins = 0;
    void SetUp() override {
        World::Clear();
        Prefs::DeleteAll();
        Random::Seed(3);
        manager = &GameObject::Create("Frame").AddComponent<SquidGameMinigameManager>();
        // The listeners go in before Begin, so no event of the running game is missed.
        manager->onStopGame.AddListener([this] { ++stops; });
        manager->onGameWin.AddListener([this] { ++wins; });
        manager->Begin();  // no pop-up in a bare scene: it starts at once
    }
    void TearDown() override {
        World::Clear();
        Prefs::DeleteAll();
    }
    // Adding 0.5 before the cut to int rounds to the nearest frame: 0.3 s is 18 frames, even if
    // the product comes out a hair under 18.
    static void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) World::RunFrame(1.0 / 60);
    }
};

TEST_F(Challenge, TheFirstDecisionWinsAndALossWipesAtOnce) {
    ASSERT_EQ(manager->state(), ChallengeState::Playing);
    Prefs::SetInt("Money", 300);
    Prefs::SetInt("PlayerLang", 1);
    EXPECT_TRUE(manager->StopGame(false));
    // Wiped when decided, before any death sequence could be cut short.
    EXPECT_FALSE(Prefs::HasKey("Money"));
    EXPECT_EQ(Prefs::GetInt("PlayerLang"), 1);
    // StopGame returns whether its verdict was taken. After the loss neither a win nor a second
    // loss counts, so the stop listener has run once.
    EXPECT_FALSE(manager->StopGame(true));
    EXPECT_FALSE(manager->StopGame(false));
    EXPECT_EQ(manager->state(), ChallengeState::Lost);
    EXPECT_EQ(stops, 1);
}

TEST_F(Challenge, ATimeUpDuringTheWinsDelayIsNoDeath) {
    auto& clockObject = GameObject::Create("Clock");
    clockObject.SetActive(false);
    auto& timer = clockObject.AddComponent<SquidGameTimeToGameOver>();
    timer.minigameManager = manager;
    timer.win = false;
    EXPECT_TRUE(manager->StopGame(true));
    // Written after the win, so a loss slipping through would wipe it as in the test above.
    // Finding 300 afterwards shows that no wipe ran.
    Prefs::SetInt("Money", 300);
    timer.TimesUp();  // the clock's zero arrives while the win plays out
    EXPECT_EQ(manager->state(), ChallengeState::Won);
    EXPECT_EQ(Prefs::GetInt("Money"), 300);
    Seconds(SquidGameMinigameManager::kWinDelay + 0.1);
    EXPECT_EQ(wins, 1);
}

struct RedLight : Challenge {
    SquidGameDoll* doll = nullptr;
    SquidGameLightPlayer* player = nullptr;
    void SetUp() override {
        // The base goes first: it clears the world, which would take the doll and player with it,
        // and it makes the manager they are given.
        Challenge::SetUp();
        doll = &GameObject::Create("Doll").AddComponent<SquidGameDoll>();
        // Equal bounds leave nothing to chance: green lasts 4 s and red 3 s.
        doll->greenMin = doll->greenMax = 4.f;
        doll->redMin = doll->redMax = 3.f;
        auto& finish = GameObject::Create("Finish");
        finish.transform().SetLocalPosition({0, 0, 20});
        auto& pofo = GameObject::Create("Pofo");
        player = &pofo.AddComponent<SquidGameLightPlayer>();
        player->meta = &finish.transform();
        player->doll = doll;
        player->minigameManager = manager;
        player->SetEnabled(false);  // driven by Step, not by the real input
        player->StartMove();
    }
    float z() const { return player->transform().localPosition().z; }
};

TEST_F(RedLight, HoldingWalksAboutOneUnitASecondAndBeingSeenLosesOnce) {
    doll->StartGame();
    // 120 steps of 1/60 s are two seconds, hence z near 2. The tolerance is for the rounding of
    // many small float additions.
    for (int i = 0; i < 120; ++i) player->Step(1.f / 60, true);
    EXPECT_NEAR(z(), 2.f, 1e-3);
    doll->RedLight();
    // The doll turns: holding during the first quarter second is safe.
    Seconds(0.2);
    // Twelve frames into red, 0.2 s, a held step still passes. Six more frames make 0.3 s, beyond
    // the quarter second, and the held steps after that lose.
    player->Step(1.f / 60, true);
    EXPECT_EQ(manager->state(), ChallengeState::Playing);
    Seconds(0.1);  // 0.3 s into red
    for (int i = 0; i < 30; ++i) player->Step(1.f / 60, true);
    EXPECT_EQ(manager->state(), ChallengeState::Lost);
    EXPECT_EQ(stops, 1);  // decided once, however many frames it was held
    EXPECT_FALSE(player->canMove);
}

TEST_F(RedLight, ReleasingUnderRedIsSafeAndTheFinishWinsEvenUnderRed) {
    doll->RedLight();
    Seconds(1.0);
    // Unless the doll sees the player, the released steps below would prove nothing, so the test
    // stops here.
    ASSERT_TRUE(doll->canSeePlayer);
    for (int i = 0; i < 60; ++i) player->Step(1.f / 60, false);
    EXPECT_EQ(manager->state(), ChallengeState::Playing);
    // 0.25 short of the finish at z 20. The step is held in full view, which loses further back,
    // so Won shows that the finish outranks the sighting.
    player->transform().SetLocalPosition({0, 0, 19.75f});  // within 0.3 of the line
    player->Step(1.f / 60, true);
    EXPECT_EQ(manager->state(), ChallengeState::Won);
}

struct Bridge : Challenge {
    SGGlassBridge* bridge = nullptr;
    ui::Text* label = nullptr;
    // Wires a bridge of the given length; a test calls it before its first Jump. Panes are pushed
    // left then right, nearest step first, so step s holds entries 2s and 2s + 1. With three steps
    // the pairs stand at z 2, 4 and 6 and the end at 10.
    void Build(int steps) {
        auto& root = GameObject::Create("Bridge");
        bridge = &root.AddComponent<SGGlassBridge>();
        for (int s = 0; s < steps; ++s)
            for (float x : {-1.f, 1.f}) {
                // Each pane gets a holder of its own because breaking switches off the pane's
                // parent; a shared holder would take other panes with it.
                auto& holder = GameObject::Create("Holder", &root.transform());
                auto& pane = GameObject::Create("Pane", &holder.transform());
                pane.transform().SetLocalPosition({x, 0, 2.f + 2.f * float(s)});
                bridge->bridges.push_back(&pane);
            }
        auto& pofo = GameObject::Create("Pofo");
        bridge->player = &pofo.AddComponent<DepthBody>();
        bridge->endPos = {0, 0, 4.f + 2.f * float(steps)};
        auto& text = ui::CreateUiObject("Attempts", GameObject::Create("Ui"));
        label = &text.gameObject().AddComponent<ui::Text>();
        bridge->attemptsText = label;
        bridge->manager = manager;
        bridge->GenerateRandPath();
        bridge->StartGame();
    }
    // On a screen 1080 wide the halves meet at 540, so 100 is a left tap and 900 a right one. The
    // result tells whether the tap was accepted.
    bool Jump(event::BridgeSide side) { return bridge->Tap(side == event::BridgeSide::Left ? 100.f : 900.f, 1080); }
    static event::BridgeSide Other(event::BridgeSide s) {
        return s == event::BridgeSide::Left ? event::BridgeSide::Right : event::BridgeSide::Left;
    }
};

TEST_F(Bridge, TappingAlongThePathCrossesAndWins) {
    Build(3);
    EXPECT_EQ(label->text(), "INTENTOS RESTANTES:\n3");
    for (int s = 0; s < 3; ++s) {
        ASSERT_TRUE(Jump(bridge->randPath[std::size_t(s)]));
        EXPECT_FALSE(Jump(bridge->randPath[std::size_t(s)]));  // a tap mid-jump is ignored
        Seconds(0.3);
    }
    // Landed on the last pair and walking to the end: a clock's loss now is refused.
    EXPECT_FALSE(manager->StopGame(false));
    Seconds(0.3);
    EXPECT_EQ(manager->state(), ChallengeState::Won);
    EXPECT_NEAR(bridge->player->transform().position().z, 10.f, 1e-3);
}

TEST_F(Bridge, WrongTapsBreakFallRebuildAndTheThirdFallLoses) {
    Build(2);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // Read from the path in each round, so the tap is wrong even if the path has changed since
        // the last fall.
        const event::BridgeSide wrong = Other(bridge->randPath[0]);
        engine::GameObject* pane = bridge->GetBridge(0, wrong);
        ASSERT_TRUE(Jump(wrong));
        Seconds(0.9);
        EXPECT_FALSE(pane->transform().parent()->gameObject().activeSelf()) << attempt;  // broken
        EXPECT_LT(bridge->player->transform().position().y, 0.f);                        // falling
        // On the third fall the loss is already in place 0.9 s after the tap, so the checks for a
        // rebuilt bridge do not apply.
        if (attempt == 3) break;
        EXPECT_FALSE(Jump(bridge->randPath[0]));  // no taps while falling
        Seconds(2.0);  // under three seconds from the tap
        EXPECT_EQ(label->text(), "INTENTOS RESTANTES:\n" + std::to_string(3 - attempt));
        EXPECT_TRUE(pane->transform().parent()->gameObject().activeSelf());  // rebuilt
        EXPECT_EQ(bridge->player->transform().position(), bridge->startPos);
        EXPECT_EQ(manager->state(), ChallengeState::Playing);
    }
    EXPECT_EQ(manager->state(), ChallengeState::Lost);
    EXPECT_EQ(stops, 1);
}

TEST(MingleGather, EachPressSendsOnePictureUntilThereAreNoneLeft) {
    World::Clear();
    auto& root = GameObject::Create("Crowd");
    auto& gather = root.AddComponent<SGMingleGather>();
    for (int i = 0; i < 3; ++i)
        gather.sprs.push_back(&ui::CreateUiObject("P", root).gameObject().AddComponent<ui::Image>());
    gather.ResetSprsToFloor();
    // Presses four and five find no picture left and must not raise the count past three.
    for (int i = 0; i < 5; ++i) gather.Gather();
    EXPECT_EQ(gather.gathered, 3);
    EXPECT_TRUE(gather.DidGatheredCorrectAmnt(3));
    EXPECT_FALSE(gather.DidGatheredCorrectAmnt(4));  // more than there are pictures cannot be met
    for (int i = 0; i < 30; ++i) World::RunFrame(1.0 / 60);
    EXPECT_FALSE(gather.sprs[0]->gameObject().activeSelf());  // walked into the room
    gather.ResetSprsToFloor();
    EXPECT_EQ(gather.gathered, 0);
    EXPECT_TRUE(gather.sprs[0]->gameObject().activeSelf());
    World::Clear();
}

// A guard's aim and shot come from the sound bank a moment after the pose, each at a pitch of
// its own range: the aim's the wider.
TEST(Guard, AimAndShotSoundLateAtTheirOwnPitchRanges) {
    World::Clear();
    Random::Seed(11);
    auto& bank = GameObject::Create("Bank").AddComponent<PlayerSoundBank>();
    for (const char* name : {"guardAim", "gunShot"})
        bank.sounds.push_back({audio::MakeClip(name, 1, 48000, std::vector<float>(4800, 0.25f))});
    // Awake comes after the list is filled, as it makes a place for each sound. The cases below
    // rely on the places keeping the list's order.
    bank.Awake();
    ASSERT_EQ(bank.soundPlaces.size(), 2u);
    auto& flash = GameObject::Create("Flash");
    auto& guard = GameObject::Create("Guard").AddComponent<SquidGameSoldier>();
    guard.muzzleFlash = &flash;
    struct Case {
        void (SquidGameSoldier::*pose)();
        const char* sound;
        SoundSource* source;
        float lo, hi;
    };
    for (const Case& c : {Case{&SquidGameSoldier::Aim, "guardAim", bank.soundPlaces[0].source, 0.9f, 1.1f},
                          Case{&SquidGameSoldier::Shoot, "gunShot", bank.soundPlaces[1].source, 0.95f, 1.05f}}) {
        // Both start outside the ranges tested, so the first pitch heard replaces them.
        float least = 9.f, most = 0.f;
        for (int i = 0; i < 200; ++i) {
            // Zero lies outside both ranges and marks a pitch not yet set. The seven frames below
            // last about 0.117 s, just over the longest wait.
            c.source->SetPitch(0.f);
            (guard.*c.pose)();
            EXPECT_EQ(c.source->pitch(), 0.f);  // not yet: the sound waits up to a tenth of a second
            for (int f = 0; f < 7; ++f) World::RunFrame(1.0 / 60);
            ASSERT_EQ(PlayerSoundBank::lastPlayed(), c.sound);
            least = std::min(least, c.source->pitch());
            most = std::max(most, c.source->pitch());
        }
        EXPECT_GE(least, c.lo) << c.sound;
        EXPECT_LE(most, c.hi) << c.sound;
        // Spread over its range, not one fixed pitch.
        EXPECT_LT(least, c.lo + 0.2f * (c.hi - c.lo)) << c.sound;
        EXPECT_GT(most, c.hi - 0.2f * (c.hi - c.lo)) << c.sound;
    }
    EXPECT_TRUE(flash.activeSelf());  // the shot shows its flash
    World::Clear();
}

}  // namespace
