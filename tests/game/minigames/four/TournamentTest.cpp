// The tournament's rules: stages and their points, the rivals' draw, the 90 s clock, the
// golden goal, and the cups each ending earns.
#include <gtest/gtest.h>

#include <set>

#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "game/goals/tournament/TournamentRules.h"

namespace {

using namespace pofo;

// Checks the tournament's rule classes directly, with no scene: the stage tables and clock text,
// then the rivals' draw, a match played through to the next stage, and the cup counts. Randomness
// comes in as a lambda that returns a fixed number, and endings are counted through the match's
// callbacks, so each expected result is exact. Only the cup test uses stored preferences, and it
// installs an in-memory store before anything else.
TEST(TournamentRules, StagesPointsAndTheClock) {
    const char* names[] = {"Eliminatorias", "Cuartos de final", "Semifinales", "Final", "Partido"};
    const int points[] = {1, 2, 4, 8, 0};
    for (int m = 0; m < 5; ++m) {
        // Index 4 lies past the four stages: it has a name of its own, but its goals are worth 0.
        EXPECT_EQ(TournamentStages::Name(m), names[m]);
        EXPECT_EQ(TournamentStages::PointsPerGoal(m), points[m]);
    }
    EXPECT_EQ(TournamentStages::PointsPerGoal(-1), 0);
    EXPECT_EQ(TournamentStages::Clock(90), "TIEMPO:\n01:30");
    EXPECT_EQ(TournamentStages::Clock(9), "TIEMPO:\n00:09");
    EXPECT_EQ(TournamentStages::Clock(0), "TIEMPO:\n00:00");
    // Two goals in the quarter-final are worth 4, two in the semifinal 8, one in the final 8.
    TournamentMatch match;
    match.currentMatch = 1;
    // Each call returns the worth of that one goal, not the running total: 2 + 2 gives 4, where
    // totals would give 2 + 4 = 6.
    EXPECT_EQ(match.AddPlayerPoint() + match.AddPlayerPoint(), 4);
    match.currentMatch = 2;
    EXPECT_EQ(match.AddPlayerPoint() + match.AddPlayerPoint(), 8);
    match.currentMatch = 3;
    EXPECT_EQ(match.AddPlayerPoint(), 8);
}

TEST(TournamentRules, FourDifferentRivalsNeverThePetsTeamAndNoEndlessDraw) {
    for (int p = 1; p <= 8; ++p)
        for (float r : {0.f, 0.5f, 0.999f}) {
            const FutbolTeam pet = FutbolTeam(p);
            TournamentDraw draw;
            std::set<FutbolTeam> met;
            for (int match = 0; match < 4; ++match) {
                // The source repeats one number for ever, so a draw that merely retried until it
                // hit an unused team would hang here.
                const FutbolTeam t = draw.GenerateTeam(pet, [r] { return r; });
                EXPECT_NE(t, pet);
                EXPECT_GE(int(t), 1);
                EXPECT_LE(int(t), 8);
                met.insert(t);
            }
            EXPECT_EQ(met.size(), 4u) << p;
            // Every team met: the draw gives up at once instead of looping.
            for (int extra = 0; extra < 3; ++extra) draw.GenerateTeam(pet, [r] { return r; });
            // Eight teams less the pet's leave seven rivals. The 4 + 3 calls above used them up,
            // so this eighth call has none left.
            EXPECT_EQ(draw.GenerateTeam(pet, [r] { return r; }), FutbolTeam::Undefined);
        }
    TournamentDraw draw;
    EXPECT_EQ(draw.GetRandomTeam(FutbolTeam::Spain, [] { return 0.f; }), FutbolTeam::PofoFC);
    EXPECT_EQ(draw.GetRandomTeam(FutbolTeam::Spain, [] { return 0.9f; }), FutbolTeam::PofoFC) << "kept once drawn";
}

TEST(TournamentRules, ALevelMatchGoesToAGoldenGoalThatDecidesItOnce) {
    TournamentMatch match;
    int wins = 0, losses = 0, draws = 0;
    match.onWin = [&] { ++wins; };
    match.onLose = [&] { ++losses; };
    match.onDraw = [&] { ++draws; };
    match.StartTimer();
    match.AddPlayerPoint();
    match.AddEnemyPoint();
    match.OnGoldenGoal();  // a goal in normal time decides nothing
    EXPECT_EQ(wins + losses + draws, 0);
    match.TimeUp();
    EXPECT_EQ(draws, 1);
    EXPECT_TRUE(match.goldenGoal);
    // OnGoldenGoal is not told who scored, so the goal has to be added before it is called.
    match.AddEnemyPoint();
    match.OnGoldenGoal();
    // Goals in stage 0 are worth 1, so these two would turn 1-2 into 3-2; deciding the match
    // afresh would add a win.
    match.AddPlayerPoint();
    match.AddPlayerPoint();
    match.OnGoldenGoal();  // later goals change nothing
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    // A new stage starts clean.
    match.NextMatch();
    EXPECT_EQ(match.currentMatch, 1);
    EXPECT_EQ(match.pPoints + match.ePoints, 0);
    EXPECT_FALSE(match.decided || match.goldenGoal);
    match.StartTimer();
    match.AddPlayerPoint();
    match.TimeUp();
    EXPECT_EQ(wins, 1);
}

TEST(TournamentRules, CupsByTheStageOfTheEnding) {
    engine::Prefs::Install(engine::Store::InMemory());
    for (int m = 0; m < 2; ++m) TournamentCups::CalculateCups(m);
    EXPECT_EQ(TournamentCups::GetCup(TournamentCups::Bronze) + TournamentCups::GetCup(TournamentCups::Silver), 0);
    TournamentCups::CalculateCups(2);
    TournamentCups::CalculateCups(3);
    TournamentCups::CalculateGoldenCup(2);
    TournamentCups::CalculateGoldenCup(3);
    // Read by raw key rather than through GetCup, so renaming a key, which would orphan saved
    // cups, fails here.
    EXPECT_EQ(engine::Prefs::GetInt("bronzecupAmount", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("silvercupAmount", 0), 1);
    EXPECT_EQ(engine::Prefs::GetInt("goldcupAmount", 0), 1);
    EXPECT_EQ(TournamentCups::Display(TournamentCups::Gold), ": 1");
}

}  // namespace
