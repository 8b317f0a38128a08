// Pofo Futbol in its real scene: input buffering, running with the boost, goals both ways, the
// ball's return and its rescue when out of reach, and the teams the shirts show.
#include "GameFixture.h"
#include "engine/input/Inject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/games/futbol/FutbolMatch.h"
#include "game/core/FutbolTeam.h"
#include "game/minigames/games/futbol/GameTeamShirt.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"
#include "game/minigames/games/futbol/SoccerInput.h"

namespace minigametest {
namespace {

// An input whose presses the test makes.
struct Presses : SoccerInput {
    // The test sets these flags. std::exchange reads and clears in one step, so a press is
    // reported to one call and the frames after it see none, as with a real tap.
    bool jump = false, kick = false;
    bool GetJump() override { return std::exchange(jump, false); }
    bool GetKick() override { return std::exchange(kick, false); }
    float GetHorizontal() override { return 0.f; }
};

TEST(SoccerInputBuffer, AJumpCountsForAFifthOfASecondAndAKickForOne) {
    // Cleared before and after, so the object made here neither meets leftovers nor stays for the
    // next test.
    World::Clear();
    auto& in = GameObject::Create("In").AddComponent<Presses>();
    struct Case {
        // Seconds since the press. The values lie on both sides of the limits, 0.2 for a jump and
        // 1 for a kick, and keep 0.05 away from them so that frame rounding does not matter.
        double after;
        bool jump, kick;
    } cases[] = {{0.15, true, true}, {0.25, false, true}, {0.95, false, true}, {1.05, false, false}};
    for (const Case& c : cases) {
        // Without this a kick from the previous case could still be buffered and hide a failure.
        in.ClearBuffers();
        in.jump = in.kick = true;
        // This first call takes up the press; the loop then lets time pass. For 0.25 that is 15
        // more frames, beyond the 12 that a jump lasts.
        in.Buffer(1.f / 60);
        for (int f = 0; f < int(c.after * 60); ++f) in.Buffer(1.f / 60);
        EXPECT_EQ(in.jumpBuffered, c.jump) << c.after;
        EXPECT_EQ(in.kickBuffered, c.kick) << c.after;
    }
    World::Clear();
}

TEST(FutbolTeams, NamesSavedPicksAndTheRivalsDraw) {
    // A store in memory keeps the test away from real saved settings.
    Prefs::Install(Store::InMemory());
    EXPECT_EQ(FutbolTeams::Label(FutbolTeam::Spain), "ESPAÑA");
    EXPECT_EQ(FutbolTeams::Name(FutbolTeam::Spain), "España");
    EXPECT_EQ(FutbolTeams::Label(FutbolTeam::Riverplate), "RIVERPLATE");
    // A saved team outside 1..8 reads as the first team.
    for (int saved : {0, 9, -3, 100}) {
        Prefs::SetInt("GameSelectedTeam", saved);
        EXPECT_EQ(FutbolTeams::Saved(), FutbolTeam::PofoFC) << saved;
    }
    Prefs::SetInt("GameSelectedTeam", 6);
    EXPECT_EQ(FutbolTeams::Saved(), FutbolTeam::Spain);
    // One draw covers the seven other teams evenly, never the excluded one.
    for (int except = 1; except <= 8; ++except) {
        // Nine slots, so that a team's number from 1 to 8 is its index.
        int seen[9] = {};
        for (int i = 0; i < 7; ++i) {
            // The middle of each of seven equal slices of 0 to 1, for example 0.5 / 7 = 0.07 for
            // the first. An even draw must give each slice a different team.
            const float r = (float(i) + 0.5f) / 7.f;
            ++seen[int(FutbolTeams::DrawOther(FutbolTeam(except), [r] { return r; }))];
        }
        for (int t = 1; t <= 8; ++t) EXPECT_EQ(seen[t], t == except ? 0 : 1) << except << " " << t;
        // A number just under 1 is where a rounding slip could step past the last choice or onto
        // the excluded team.
        EXPECT_NE(FutbolTeams::DrawOther(FutbolTeam(except), [] { return 0.99999f; }), FutbolTeam(except));
    }
}

struct Futbol : GameFixture {
    FutbolMatch* match = nullptr;
    SoccerBall* ball = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        Enter();
    }
    void Enter() {
        // The match must be open and playing before its instance is read; ball is then taken from
        // that match.
        OpenRegistered(12);
        StartPlaying();
        match = FutbolMatch::instance;
        ASSERT_NE(match, nullptr);
        ball = match->ball;
        // The rival stands still: these tests are about the rules, not its play.
        match->enemy->StopMovement();
    }
    // Sets the body and the transform together, so that neither holds the old place until the next
    // physics step. With no velocity given, the ball is also brought to rest.
    void PutBall(Vec2 at, Vec2 velocity = {}) {
        ball->rb->SetPosition(at);
        ball->transform().SetPosition({at.x, at.y, 0});
        ball->rb->SetVelocity(velocity);
    }
    void PutPofo(Vec2 at) {
        match->pofo->rb->SetPosition(at);
        match->pofo->transform().SetPosition({at.x, at.y, 0});
    }
    int Score() const { return GameplayStats::instance->score; }
};

TEST_F(Futbol, AKickIntoTheRivalsGoalScoresAndTheBallComesBackAfterTwoSeconds) {
    // Pofo stands 1.2 units to the left of the ball, so running right and kicking sends it towards
    // the rival's goal on the positive side.
    PutBall({6.5f, -2.1f});
    PutPofo({5.3f, -1.8f});
    InputInjector::PressKey("right");
    InputInjector::TapKey("q");
    Seconds(1.2);
    InputInjector::ReleaseKey("right");
    EXPECT_EQ(Score(), 1);
    EXPECT_EQ(match->goals, 1);
    EXPECT_FALSE(ball->inPlay);
    // The goal falls somewhere in the first 1.2 seconds. Two seconds later means at most 3.2, so
    // the ball is still out at 2.2 and must be back at 3.4.
    Seconds(1.0);
    EXPECT_FALSE(ball->inPlay);
    Seconds(1.2);
    EXPECT_TRUE(ball->inPlay);
    EXPECT_NEAR(ball->transform().position().x, ball->startPosition.x, 0.5f);
    EXPECT_FALSE(GameOverPanel::isGameOver());
}

TEST_F(Futbol, AGoalInPofosOwnNetEndsTheGameAndARevivePlaysOn) {
    // The ball already rolls towards the goal on the negative side, so no player has to act.
    PutBall({-7.2f, -1.5f}, {-6.f, 0.f});
    Seconds(1.5);
    EXPECT_TRUE(GameOverPanel::isGameOver());
    // An own goal is counted in ownGoals and must not add to the score.
    EXPECT_EQ(Score(), 0);
    EXPECT_EQ(match->ownGoals, 1);
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(3);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_TRUE(ball->inPlay);
    EXPECT_TRUE(match->pofo->canMove);
}

TEST_F(Futbol, PofoRunsAtFiveAndAtSevenAndAHalfWithTheBoost) {
    // Puts the ball up at the middle. Pofo starts at -5 and covers at most about 1.25 units in ten
    // frames, so he does not run into it.
    PutBall({0.f, 3.f});
    for (bool boost : {false, true}) {
        if (boost) match->pofo->BoostSpeed();
        PutPofo({-5.f, -1.8f});
        InputInjector::PressKey("d");
        Frames(10);
        EXPECT_NEAR(match->pofo->rb->velocity().x, boost ? 7.5f : 5.f, 0.01f);
        InputInjector::ReleaseKey("d");
        // Half a second without a key lets him slow down, so that the boosted run does not start
        // with speed from the first.
        Frames(30);
    }
}

TEST_F(Futbol, ABallOutOfReachForSixSecondsGoesBackToTheMiddle) {
    // Up on the roof of the rival's goal.
    PutBall({8.8f, 1.2f});
    Seconds(1);
    ASSERT_TRUE(ball->OutOfReach()) << ball->transform().position().x << "," << ball->transform().position().y;
    // 5.5 seconds in all, just short of the limit, so the ball must still be on the roof. One more
    // second passes it.
    Seconds(4.5);
    EXPECT_GT(ball->transform().position().x, 8.f);
    Seconds(1);
    EXPECT_NEAR(ball->transform().position().x, 0.f, 0.5f);
    EXPECT_TRUE(ball->inPlay);
}

TEST_F(Futbol, TheRivalNeverWearsPofosShirtAndTheHouseLearnsPofosTeam) {
    // 0 and 12 are no teams and must read as team 1.
    for (int team : {1, 3, 6, 8, 0, 12}) {
        Prefs::SetInt("GameSelectedTeam", team);
        // The rival's team is drawn, so one round could pass by luck; three make a clash more
        // likely to show.
        for (int round = 0; round < 3; ++round) {
            MinigameMenu::ResetMinigame();
            Frames(2);
            // Looked up through instance after the reset, not through match, which was read before
            // it.
            auto* pofo = FutbolMatch::instance->pofo->gameObject().GetComponent<GameTeamShirt>();
            auto* rival = FutbolMatch::instance->enemy->gameObject().GetComponent<GameTeamShirt>();
            const int expected = team >= 1 && team <= 8 ? team : 1;
            EXPECT_EQ(int(pofo->GetTeam()), expected);
            EXPECT_NE(rival->GetTeam(), pofo->GetTeam());
            EXPECT_NE(rival->GetTeam(), FutbolTeam::Undefined);
            EXPECT_EQ(Prefs::GetInt("FutbolTeam", 0), expected);
        }
    }
    // Picking a team on the start menu: the rival changes shirt when it wore that team.
    Prefs::SetInt("GameSelectedTeam", 1);
    MinigameMenu::ResetMinigame();
    Frames(2);
    auto* rival = FutbolMatch::instance->enemy->gameObject().GetComponent<GameTeamShirt>();
    const FutbolTeam rivalTeam = rival->GetTeam();
    // The pick starts at team 1 and each tap goes one up, so a rival in team 4 takes three taps.
    // The rival is not in team 1, so there is at least one.
    for (int i = 1; i < int(rivalTeam); ++i) Tap("MinigameCanvas/StartMenu/Team/Next");
    EXPECT_EQ(FutbolTeams::Saved(), rivalTeam);
    EXPECT_NE(rival->GetTeam(), rivalTeam);
    EXPECT_EQ(TextAt("MinigameCanvas/StartMenu/Team/Name"), FutbolTeams::Label(rivalTeam));
}

}  // namespace
}  // namespace minigametest
