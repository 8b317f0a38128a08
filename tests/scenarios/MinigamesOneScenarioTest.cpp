// The tap and tilt games in the real game, headless, each played by its bot through the input
// queue with a fixed seed: the bot's score, the ramped clock while playing, the idle ending,
// the payout and record of the results, and a paid revive that returns to play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "MinigameScript.h"

using namespace minigamescript;

namespace {

struct Game {
    int id;
    const char* bot;  // the bot's name; its first argument is the score it stops at
    int minimum;      // the score the bot must reach
    float ratio;      // coins = ceil(score / ratio)
    // The clock speed while playing at a score.
    std::function<float(int)> clockAt = [](int score) { return std::min(3.f, 1.f + 0.02f * float(score)); };
    const char* beforeBot = "";  // script lines before the bot starts
    int playSeconds = 40;        // simulated seconds for the bot to reach its score
    float lostBy = 9;            // seconds by which a bot that stops at 3 has lost (inside the revive window)
    bool botAtPlay = false;      // the bot starts with the Play tap (games that fall on their own)
    int idleSeconds = 12;        // enough for an idle game to end and its results to show
};

struct State {
    int score = -1;
    float clock = 0;
    bool over = false;
    std::string panel;
};

std::vector<State> States(const std::string& out) {
    std::vector<State> states;
    std::regex re("score=([0-9]+) clock=([0-9.]+) over=([01]) panel=([a-z]+)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), re); it != std::sregex_iterator(); ++it)
        states.push_back({std::stoi((*it)[1]), std::stof((*it)[2]), (*it)[3] == "1", (*it)[4]});
    return states;
}

// Into the game and past the power-up menu, with `bot` started at the Play tap or after it.
std::string Opening(const Game& g, const std::string& bot) {
    return OpenMinigame(g.id) + kTapPlay + (g.botAtPlay ? bot : "") + "advance 6\n" + g.beforeBot + "\n" +
           (g.botAtPlay ? "" : bot);
}

// The bot plays to its score, then stops, and doing nothing ends the game; the results pay
// ceil(score / ratio) and keep the score as the record.
void BotPlaysIdleEndsAndResultsPay(const Game& g) {
    auto dir = TempDir(std::string("tap-") + g.bot);
    std::string script =
        "advance 1\nconsole money\n" + Opening(g, "console bot " + std::string(g.bot) + " " + std::to_string(g.minimum) + "\n");
    for (int t = 0; t < g.playSeconds; t += 2) {
        script += "advance 2\nconsole minigame state\n";
        if (t == 6) script += "screenshot " + dir + "/play.png\n";
    }
    script += "advance " + std::to_string(g.idleSeconds) + "\nconsole minigame state\nconsole money\nconsole pref get Minigame" + std::to_string(g.id) + "_Highscore\n";
    auto r = RunPofo(dir, script, OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::vector<State> states = States(r.out);
    ASSERT_FALSE(states.empty()) << r.out;
    for (const State& s : states)
        if (s.panel == "playing") {
            EXPECT_NEAR(s.clock, g.clockAt(s.score), 0.006) << "score " << s.score;
        }
    const State end = states.back();
    EXPECT_EQ(end.panel, "results") << r.out;
    EXPECT_TRUE(end.over);
    EXPECT_GE(end.score, g.minimum) << r.out;
    EXPECT_NEAR(end.clock, 1.f, 1e-6);  // the panel resets the ramp
    std::vector<int> money = Amounts(r.out);
    ASSERT_EQ(money.size(), 2u) << r.out;
    EXPECT_EQ(money[1] - money[0], int(std::ceil(float(end.score) / g.ratio))) << r.out;
    EXPECT_NE(r.out.find("Minigame" + std::to_string(g.id) + "_Highscore=" + std::to_string(end.score)), std::string::npos)
        << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/play.png"));
}

// The bot stops early, the game is lost, a skip token pays the revive, and a second bot
// scores again in the revived game.
void ReviveReturnsToPlay(const Game& g, int first, int more) {
    auto dir = TempDir(std::string("tap-revive-") + g.bot);
    const std::string lose = "advance " + std::to_string(g.lostBy) + "\n";
    std::string script = Opening(g, "console bot " + std::string(g.bot) + " " + std::to_string(first) + "\n") + lose +
                         "console minigame state\nconsole skippers add 1\n" +
                         "tap MinigameCanvas/GameOver/MoreTime/Card/Revive\nadvance 0.5\nconsole minigame state\n" +
                         "console bot " + g.bot + " " + std::to_string(first + more) + "\nadvance " +
                         std::to_string(g.playSeconds) + "\nconsole minigame state\n";
    auto r = RunPofo(dir, script, OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::vector<State> states = States(r.out);
    ASSERT_EQ(states.size(), 3u) << r.out;
    EXPECT_EQ(states[0].panel, "revive") << r.out;
    EXPECT_GE(states[0].score, first);
    EXPECT_EQ(states[1].panel, "playing") << r.out;
    EXPECT_FALSE(states[1].over);
    EXPECT_GE(states[2].score, first + more) << r.out;
}

const Game kFlappy{.id = 3, .bot = "flappy", .minimum = 10, .ratio = 2.f,
                   // Ten idle seconds before the first tap do not end it.
                   .beforeBot = "advance 10\nexpect minigame state == score=0 clock=1.00 over=0 panel=playing\n"
                                "console flappy\n"};

TEST(TapGamesScenario, FlappyBotFliesTenPipesAndTheIdleBirdFalls) { BotPlaysIdleEndsAndResultsPay(kFlappy); }
TEST(TapGamesScenario, FlappyReviveFliesAgain) { ReviveReturnsToPlay(kFlappy, 3, 3); }

const Game kBall{.id = 1, .bot = "ball", .minimum = 10, .ratio = 2.f, .beforeBot = "console ball\n", .lostBy = 11};

TEST(TapGamesScenario, BallBotFlipsPastTenBlocksAndTheIdleBallCrashes) { BotPlaysIdleEndsAndResultsPay(kBall); }
TEST(TapGamesScenario, BallReviveRollsAgain) { ReviveReturnsToPlay(kBall, 3, 3); }

const Game kCyber{.id = 5, .bot = "cyber", .minimum = 10, .ratio = 2.f, .beforeBot = "console cyber\n", .lostBy = 6};

TEST(TapGamesScenario, CyberBotDodgesTenDronesAndTheIdleRunnerCrashes) { BotPlaysIdleEndsAndResultsPay(kCyber); }
TEST(TapGamesScenario, CyberReviveRunsAgain) { ReviveReturnsToPlay(kCyber, 3, 3); }

const Game kSpace{.id = 2, .bot = "space", .minimum = 10, .ratio = 2.f, .beforeBot = "console space\n",
                  .botAtPlay = true};

TEST(TapGamesScenario, SpaceBotFliesPastTenAsteroidsAndTheIdleSaucerSinks) { BotPlaysIdleEndsAndResultsPay(kSpace); }
TEST(TapGamesScenario, SpaceReviveFliesAgain) { ReviveReturnsToPlay(kSpace, 3, 3); }

// A ball left bouncing ends when the bar clock runs out (90 s, a second back per ring); the
// ramp steps on every tenth point only.
const Game kHelix{.id = 9, .bot = "helix", .minimum = 20, .ratio = 3.f,
                  .clockAt = [](int score) { return 1.f + 0.02f * float(score / 10); }, .beforeBot = "console helix\n",
                  .lostBy = 95, .idleSeconds = 100};

TEST(TapGamesScenario, HelixBotFallsTwentyRingsAndTheIdleBallRunsOutOfTime) { BotPlaysIdleEndsAndResultsPay(kHelix); }
TEST(TapGamesScenario, HelixReviveFallsAgain) { ReviveReturnsToPlay(kHelix, 3, 3); }

// Left alone, Pofo misses treats (a heart each) or meets a bomb.
const Game kFood{.id = 7, .bot = "food", .minimum = 20, .ratio = 3.f, .beforeBot = "console food\n", .idleSeconds = 40};

TEST(TapGamesScenario, FoodBotCatchesTwentyTreatsAndTheIdlePofoLosesItsHearts) { BotPlaysIdleEndsAndResultsPay(kFood); }
TEST(TapGamesScenario, FoodReviveRefillsTheHeartsAndCatchesAgain) { ReviveReturnsToPlay(kFood, 3, 3); }

// Pofo left bouncing on one platform ends when the bar clock runs out (a second back for
// each new platform); one left drifting misses its platform and falls out of the view.
const Game kClimb{.id = 4, .bot = "climb", .minimum = 30, .ratio = 3.f, .beforeBot = "console climb\n", .playSeconds = 70,
                  .lostBy = 6, .idleSeconds = 100};

TEST(TapGamesScenario, ClimbBotClimbsThirtyPlatformsAndTheIdleBounceRunsOutOfTime) { BotPlaysIdleEndsAndResultsPay(kClimb); }
TEST(TapGamesScenario, ClimbReviveLandsAboveTheLastPlatform) { ReviveReturnsToPlay(kClimb, 3, 3); }

}  // namespace
