// The touch minigames in the real game, headless: each played through the input queue by its
// bot or by scripted touches, with a screenshot mid-play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>

#include "MinigameScript.h"

using namespace minigamescript;

namespace {

// The two-player games open in two-player mode until the player picks one: the switch under
// the card, then Play.
std::string OnePlayer(int id, const std::string& scene) {
    // The result is the opening part of a script, and each test appends its own lines. The switch
    // is tapped before Play, and the half second at the end has play under way before those lines
    // run.
    return OpenMinigame(id, scene) + "tap MinigameCanvas/StartMenu/Players\n" + kTapPlay + "advance 0.5\n";
}

// `bot` started (a console command line), a screenshot `shotAt` seconds in, `more` seconds
// on, then the game's own state and the panel's.
std::string BotPlays(const std::string& bot, const char* shotAt, const std::string& shot, const char* more,
                     const std::string& game) {
    // The arguments are pasted into the script as they are, and the game runs for shotAt plus more
    // seconds in all: "6" and "44" for tennis make 50 s. The game's own line is printed before the
    // panel's.
    return "console bot " + bot + "\nadvance " + shotAt + "\nscreenshot " + shot + "\nadvance " + more + "\nconsole " +
           game + "\nconsole minigame state\n";
}

TEST(MinigamesThreeScenario, FindATapOnTheHiddenPofoScoresAndMovesIt) {
    auto dir = TempDir("find-bot");
    const std::string shot = dir + "/find.png";
    // The state is printed before the bot starts and again after its 5 s, which gives two
    // positions to compare.
    auto r = RunPofo(dir, OpenMinigame(11, "PofoFind") + kTapPlay + R"(
advance 1
console find
console bot find 3 0.4
advance 5
console find
console minigame state
screenshot )" + shot + R"(
)", OfflineClock());
    // The checks below read the output, so a failed run stops here and shows both streams.
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const std::string finds = Lines(r.out, "x=");
    std::smatch first, last;
    std::regex where("x=([0-9]+) y=([0-9]+)");
    ASSERT_TRUE(std::regex_search(finds, first, where)) << r.out;
    // Drops the first line, so the search below reads the second position. With one line only,
    // find gives npos, npos + 1 wraps to 0 and the whole text stays; both searches would then
    // match the same position and the comparison would fail.
    const std::string second = finds.substr(finds.find('\n') + 1);
    ASSERT_TRUE(std::regex_search(second, last, where)) << r.out;
    // The whole match is compared, x and y together, so a move along one axis is enough.
    EXPECT_NE(first.str(), last.str()) << "the picture hides anew after a find";
    // Field has to read the later of the two lines here, because the first was printed before the
    // bot had found anything.
    EXPECT_EQ(Field(finds, "found"), 3) << r.out;
    EXPECT_EQ(Field(r.out, "score"), 3) << r.out;
    EXPECT_NE(r.out.find("panel=playing"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace

namespace {

// Built once, before any test runs, and shared by the tennis tests, so both begin at the same
// moment of the game.
const std::string kTennisOnePlayer = OnePlayer(10, "PofoTennis");

TEST(MinigamesThreeScenario, TennisTheBotReturnsFifteenBallsAndThenIdlingLoses) {
    auto dir = TempDir("tennis-bot");
    const std::string shot = dir + "/tennis.png";
    // The 50 s must hold fifteen returns and then enough idle time for the next ball to be missed.
    // A slower game would need a longer last advance.
    auto r = RunPofo(dir, kTennisOnePlayer + BotPlays("tennis 15", "6", shot, "44", "tennis"), OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The clock gains 0.02 with each point: 1 + 15 x 0.02 = 1.30. The pizza tests below expect the
    // same step.
    EXPECT_NE(r.err.find("Tennis bot: returned 15 balls, clock 1.30"), std::string::npos) << r.err;
    EXPECT_EQ(Field(r.out, "returns"), 15) << r.out;
    EXPECT_EQ(Field(r.out, "score"), 15) << r.out;
    // The bot stopped: the next ball waited a second at the player's point.
    EXPECT_NE(r.out.find("over=1"), std::string::npos) << r.out;
    // The lost ball is no longer drawn, and its last direction was towards the player, so it was
    // the player's miss that ended the game.
    EXPECT_NE(r.out.find("(hidden) to=player"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(MinigamesThreeScenario, TennisAPressOffTheRacketDoesNotMoveIt) {
    auto dir = TempDir("tennis-grab");
    // The racket stands at world (0, -6): canvas (540, 360).
    auto r = RunPofo(dir, kTennisOnePlayer + R"(
touch down 900 360
advance 0.1
touch move 540 360
advance 0.1
touch move 300 500
advance 0.1
touch up
advance 0.1
console tennis
touch down 540 360
advance 0.1
touch move 300 500
advance 0.1
touch up
advance 0.1
console tennis
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const std::string states = Lines(r.out, "ball=");
    // The index just past the first line: what lies before it is the state after the missed press,
    // what follows is the state after the real grab.
    const size_t second = states.find('\n') + 1;
    EXPECT_NE(states.substr(0, second).find("racket=0.00,-6.00"), std::string::npos) << states;
    // A hundred canvas units make one world unit: (300 - 540) / 100 = -2.40 across, and -6 + (500
    // - 360) / 100 = -4.60 up.
    EXPECT_NE(states.substr(second).find("racket=-2.40,-4.60"), std::string::npos) << states;
}

}  // namespace

namespace {

// Shared by the three hockey tests, which differ only in the lines they append.
const std::string kHockeyOnePlayer = OnePlayer(14, "PofoHockey");

TEST(MinigamesThreeScenario, HockeyTheBotScoresWithinTwoMinutes) {
    auto dir = TempDir("hockey-bot");
    const std::string shot = dir + "/hockey.png";
    // The run lasts 121.2 s from the bot's start, slightly more than the two minutes allowed, so a
    // late goal is still logged and fails on its time.
    auto r = RunPofo(dir, kHockeyOnePlayer + BotPlays("hockey 1", "1.2", shot, "120", "hockey"), OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    std::smatch m;
    // This has to be an ASSERT: without a match m[1] is empty and std::stod below would throw.
    ASSERT_TRUE(std::regex_search(r.err, m, std::regex("Hockey bot: scored 1 after ([0-9.]+) s"))) << r.err;
    // The clock counts from launch: 5 s in the house and the menu before the bot starts.
    EXPECT_LT(std::stod(m[1]) - 5.0, 120.0);
    // Exactly one: after its goal the bot must stop scoring, and the game goes on without being
    // lost for the rest of the run.
    EXPECT_EQ(Field(r.out, "score"), 1) << r.out;
    EXPECT_NE(r.out.find("over=0"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(MinigamesThreeScenario, HockeyAPuckSentIntoThePlayersGoalEndsTheGame) {
    auto dir = TempDir("hockey-concede");
    // The state is printed on both sides of the puck command, so the first line proves that the
    // game was still running before the goal.
    auto r = RunPofo(dir, kHockeyOnePlayer + R"(
console minigame state
console hockey puck 0 -6.7 0 -25
advance 0.5
console minigame state
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const std::string states = Lines(r.out, "score=");
    // The exact comparison also rules out a third line. A goal against the player leaves score and
    // clock as they were and brings up the offer to revive.
    EXPECT_EQ(states, "score=0 clock=1.00 over=0 panel=playing\nscore=0 clock=1.00 over=1 panel=revive\n") << r.out;
}

TEST(MinigamesThreeScenario, HockeyThePuckStaysOnTheTableThroughAHundredFastSweeps) {
    auto dir = TempDir("hockey-sweeps");
    // The hundred sweeps must fit into 7 s, which leaves at most 0.07 s for each.
    auto r = RunPofo(dir, kHockeyOnePlayer + R"(
console bot hockey sweep 100
advance 7
console hockey
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.err.find("Hockey bot: swept 100 times"), std::string::npos) << r.err;
    // The counter and the log would catch a puck that left the table and came back. The position
    // below shows only where it is at the end.
    EXPECT_EQ(Field(r.out, "escapes"), 0) << r.out;
    EXPECT_EQ(r.err.find("Puck left the table"), std::string::npos) << r.err;
    std::smatch m;
    const std::string state = Lines(r.out, "puck=");
    ASSERT_TRUE(std::regex_search(state, m, std::regex("puck=(-?[0-9.]+),(-?[0-9.]+)"))) << r.out;
    // The table is centred on the origin, so one limit per axis serves both sides: 4.8 across and
    // 8.4 along.
    EXPECT_LE(std::fabs(std::stod(m[1])), 4.8) << state;
    EXPECT_LE(std::fabs(std::stod(m[2])), 8.4) << state;
}

}  // namespace

namespace {

// The first pizza comes on at play; its centre is at canvas x = 540 - 760 + 76 t after t s,
// on the belt at y 900. The ketchup bottle's middle is at (150, 570), the cheese's at (790, 530).
const std::string kPizzaOpen = OpenMinigame(25, "PofoPizza") + kTapPlay;

TEST(MinigamesThreeScenario, PizzaAScriptedBaseOrderScoresOne) {
    auto dir = TempDir("pizza-script");
    // When the bottle arrives, at 8.05 s, the pizza's centre is at 540 - 760 + 76 x 8.05 = 392,
    // and at release, 1.2 s later, at 483. The bottle waits at x = 420, so the pizza slides along
    // under it while it pours. The cheese is let go at x = 470 at about 9.35 s, when the centre
    // has reached 491. Changing an advance shifts the pizza by 76 units a second, and the touch
    // positions must follow.
    auto r = RunPofo(dir, kPizzaOpen + R"(
advance 8
touch down 150 570
advance 0.05
touch move 420 900
advance 1.2
touch up
console pizza
touch down 790 530
advance 0.05
touch move 470 900
advance 0.1
touch up
console pizza
advance 2
console minigame state
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const std::string states = Lines(r.out, "order=");
    // The state between the two gestures: the sauce is complete and the cheese still missing. The
    // script relies on the first order being this one, with no other topping.
    EXPECT_NE(states.find("order=MARGARITA wants=Tomato,cheese=1,pepperonis=0,meatballs=0,peppers=0 sauce=1.00 cheese=0"),
              std::string::npos) << states;
    EXPECT_NE(states.find("sauce=1.00 cheese=1"), std::string::npos) << states;
    // The point is in about 11.4 s after play, well before the belt's end, and it raises the clock
    // from 1.00 to 1.02.
    EXPECT_NE(r.out.find("score=1 clock=1.02 over=0 panel=playing"), std::string::npos) << r.out;
}

TEST(MinigamesThreeScenario, PizzaTheBotMakesTenPizzasAndThenIdlingLoses) {
    auto dir = TempDir("pizza-bot");
    const std::string shot = dir + "/pizza.png";
    // The last 120 s cover the rest of the ten pizzas and the whole trip of the next one, which
    // nobody touches.
    auto r = RunPofo(dir, kPizzaOpen + "advance 0.5\n" + BotPlays("pizza 10", "6", shot, "120", "pizza"), OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Ten points at 0.02 each: 1 + 10 x 0.02 = 1.20.
    EXPECT_NE(r.err.find("Pizza bot: made 10 pizzas, clock 1.20"), std::string::npos) << r.err;
    // The eleventh pizza went by untouched.
    EXPECT_NE(r.out.find("order=none count=11 made=10"), std::string::npos) << r.out;
    // Once the game is over the clock is back at 1.00, although it had reached 1.20, while the
    // score stays.
    EXPECT_NE(r.out.find("score=10 clock=1.00 over=1"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(MinigamesThreeScenario, PizzaDoingNothingLosesAndAReviveBringsAPizzaAtOnce) {
    auto dir = TempDir("pizza-revive");
    // The untouched first pizza reaches the end of the belt 20 s after play.
    auto r = RunPofo(dir, kPizzaOpen + R"(
advance 19.5
console minigame state
advance 1
console minigame state
console pizza
console skippers add 1
tap MinigameCanvas/GameOver/MoreTime/Card/Revive
advance 1.5
console minigame state
console pizza
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // Three states in order: playing, lost with the revive offered, playing again. The revive
    // changes neither score nor clock.
    EXPECT_EQ(Lines(r.out, "score="), "score=0 clock=1.00 over=0 panel=playing\nscore=0 clock=1.00 over=1 panel=revive\n"
                                      "score=0 clock=1.00 over=0 panel=playing\n") << r.out;
    const std::string pizzas = Lines(r.out, "order=");
    EXPECT_NE(pizzas.find("order=none count=1 made=0"), std::string::npos) << pizzas;
    EXPECT_NE(pizzas.find("order=MARGARITA"), std::string::npos) << pizzas;
    // The lost pizza does not return: a second one is counted, and it is on the belt within 1.5 s
    // of the tap.
    EXPECT_NE(pizzas.find("count=2 made=0"), std::string::npos) << pizzas;
}

}  // namespace

namespace {

TEST(MinigamesThreeScenario, BarberTheBotShavesACustomerAndTheClockEndsTheGame) {
    auto dir = TempDir("barber-bot");
    const std::string shot = dir + "/barber.png";
    // The first barber line is printed before the bot starts and the second after its 10 s. With
    // the 51 s that follow, play has lasted about 62 s at the last check, by which time the clock
    // must have run out.
    auto r = RunPofo(dir,
                     OpenMinigame(6, "FenkoBarber") + kTapPlay + "advance 1\nconsole barber\n" +
                         BotPlays("barber 1", "1.4", shot, "8.6", "barber") + "advance 51\nconsole minigame state\n",
                     OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.err.find("Barber bot: 1 customers"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Correct with "), std::string::npos) << r.err;
    const std::string states = Lines(r.out, "customer=");
    // Seat 0 first; within ten seconds the customer is done and the other seat has a face.
    EXPECT_NE(states.find("served=0 xl=0 seat=0"), std::string::npos) << states;
    EXPECT_NE(states.find("served=1"), std::string::npos) << states;
    EXPECT_NE(states.find("seat=1"), std::string::npos) << states;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(states, m, std::regex("served=1 xl=. seat=1"))) << states;
    // The pattern starts with a line break, so it cannot match the first line, and since a dot
    // does not cross line breaks, hair and served=1 come from the same line. The number is
    // therefore the second customer's hair, not what was left on the first.
    ASSERT_TRUE(std::regex_search(states, m, std::regex("\\n.*hair=([0-9]+) served=1"))) << states;
    EXPECT_GT(std::stoi(m[1]), 1000) << "a new face, full of hair";
    const std::string panels = Lines(r.out, "score=");
    EXPECT_NE(panels.find("over=0 panel=playing"), std::string::npos) << panels;
    EXPECT_NE(panels.find("over=1 panel=revive"), std::string::npos) << panels;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
