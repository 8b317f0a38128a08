// Pofo Wood, Pofo Miner and Pofo Futbol in the real game, headless, played by their bots
// through the input queue, with a screenshot of each mid-play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "MinigameScript.h"

using namespace minigamescript;

namespace {

TEST(MinigamesFourScenario, TheWoodBotChopsThreeHundredTimesAndPaysOut) {
    auto dir = TempDir("wood-bot");
    auto r = RunPofo(dir, "console money\n" + EnterAndPlay(27) + R"(
expect minigame state == score=0 clock=1.00 over=0 panel=playing
console bot wood 300 4
advance 10
screenshot )" + dir + R"(/wood.png
advance 12
console wood
console minigame state
console minigame lose
advance 8
console money
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(Field(r.out, "chops"), 300) << r.out;
    EXPECT_EQ(Field(r.out, "score"), 300) << r.out;
    EXPECT_NE(r.out.find("over=0 panel=playing"), std::string::npos) << r.out;
    // 300 points at 8 points a coin.
    const std::vector<int> money = Amounts(r.out);
    ASSERT_EQ(money.size(), 2u) << r.out;
    EXPECT_EQ(money[1] - money[0], 38) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/wood.png"));
}

TEST(MinigamesFourScenario, MinerDigsDefusesEveryExplosiveAndPlaysOnAfterARevive) {
    auto dir = TempDir("miner-bot");
    auto r = RunPofo(dir, EnterAndPlay(28) + R"(
console miner dig
advance 0.4
console miner dig
advance 0.4
console miner dig
advance 0.4
console miner dig
advance 0.4
console miner dig
advance 0.4
expect minigame state == score=5 clock=1.00 over=0 panel=playing
console bot miner 200
advance 30
screenshot )" + dir + R"(/miner.png
advance 90
console miner
console minigame state
console miner top tnt
console miner dig
advance 0.5
console minigame state
console miner dig
advance 0.5
console miner
console skippers add 1
tap MinigameCanvas/GameOver/MoreTime/Card/Revive
advance 0.5
console miner top stone
console miner dig
advance 0.5
console miner
console minigame state
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    // The bot dug its 200 and every explosive on the way was defused, never dug armed.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("digs=205 top=\\w+ mining=\\d shield=0"))) << r.out;
    const std::regex state("score=([0-9]+) clock=[0-9.]+ over=([01]) panel=(\\w+)");
    std::vector<std::smatch> states;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), state); it != std::sregex_iterator(); ++it) states.push_back(*it);
    ASSERT_EQ(states.size(), 3u) << r.out;
    const int afterBot = std::stoi(states[0][1]);
    EXPECT_EQ(states[0][2], "0") << "the bot never blew up";
    EXPECT_GE(afterBot, 5 + 200) << r.out;
    // The armed explosive ended the game and scored nothing; a dig in the revive window did nothing.
    EXPECT_EQ(states[1][2], "1");
    EXPECT_EQ(std::stoi(states[1][1]), afterBot);
    EXPECT_EQ(Field(r.out, "digs"), 207) << r.out;
    // Revived: the next dig scores again.
    EXPECT_EQ(states[2][2], "0");
    EXPECT_EQ(std::stoi(states[2][1]), afterBot + 1);
    EXPECT_TRUE(std::filesystem::exists(dir + "/miner.png"));
}

TEST(MinigamesFourScenario, FutbolGoalsBothWaysAndTheBotScoresWithinTwoMinutes) {
    auto dir = TempDir("futbol");
    // A ball placed just in front of the rival's net rolls in: a point, and it is back in
    // the middle two seconds later. Then the bot plays; then a ball sent into Pofo's own net.
    auto r = RunPofo(dir, EnterAndPlay(12) + R"(
console futbol ball 6.5 -1.2 7 0
advance 1
console futbol
advance 1.5
console futbol
console minigame state
console bot futbol
advance 2
screenshot )" + dir + R"(/futbol.png
advance 118
console futbol
console minigame state
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const std::regex line("goals=([0-9]+) ownGoals=([0-9]+) ball=(-?[0-9.]+),(-?[0-9.]+) inPlay=([01])");
    std::vector<std::smatch> states;
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), line); it != std::sregex_iterator(); ++it) states.push_back(*it);
    // The placing, one second on, two and a half, after the bot.
    ASSERT_EQ(states.size(), 4u) << r.out;
    EXPECT_EQ(states[1][1], "1") << r.out;
    EXPECT_EQ(states[1][5], "0") << "the ball is away after the goal";
    EXPECT_EQ(states[2][5], "1") << "and back after two seconds";
    EXPECT_LT(std::fabs(std::stof(states[2][3])), 0.5f) << r.out;
    EXPECT_NE(r.out.find("score=1 clock=1.00 over=0 panel=playing"), std::string::npos) << r.out;
    // The bot scored at least once more within its two minutes.
    EXPECT_GE(std::stoi(states[3][1]), 2) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/futbol.png"));
}

TEST(MinigamesFourScenario, AnOwnGoalEndsTheFutbolGame) {
    auto dir = TempDir("futbol-own-goal");
    auto r = RunPofo(dir, EnterAndPlay(12) + R"(
console futbol ball -6.5 -1.2 -7 0
advance 1
console futbol
console minigame state
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(Field(r.out, "ownGoals"), 1) << r.out;
    EXPECT_NE(r.out.find("score=0 clock=1.00 over=1 panel=revive"), std::string::npos) << r.out;
}

// One tournament match played by console: Pofo's goals, the clock run down to its last second.
std::string Match(const std::string& goals) {
    std::string out = "console tournament start\n";
    for (char g : goals) out += std::string("console tournament goal ") + (g == 'p' ? "pofo" : "rival") + "\nadvance 2.5\n";
    return out + "console tournament time 1\nadvance 1.5\nconsole tournament\n";
}

const char* kOk = "tap PopUpCanvas/PopUp/Frame/Panel/OkButton\nadvance 0.5\n";

std::string TournamentEntry() {
    return "advance 4\nconsole need energy 1\nconsole pref set-int GameSelectedTeam 6\n"
           "console pref set-int FutSelectedGameMode 1\nconsole minigame start 12\nadvance 0.5\n"
           "tap MinigameCanvas/StartMenu/Card/Play\nadvance 5.5\n";
}

TEST(MinigamesFourScenario, ATournamentWonStageByStageWithAGoldenGoalInTheSemifinal) {
    auto dir = TempDir("tournament-won");
    auto r = RunPofo(dir, TournamentEntry() + R"(
console text MinigameCanvas/Playfield/Intro/Card/Player/Name
console text MinigameCanvas/Playfield/Intro/Card/Stage
)" + Match("p") + R"(
expect popup == GANASTE EL PARTIDO! | Ganaste el partido de ELIMINATORIAS | Continuar
)" + kOk + Match("pp") + R"(
console minigame state
expect popup == GANASTE EL PARTIDO! | Ganaste el partido de CUARTOS DE FINAL | Continuar
)" + kOk + Match("pr") + R"(
console text MinigameCanvas/Playfield/Clock/Text
console tournament goal pofo
advance 0.5
console tournament goal rival
console tournament
expect popup == GANASTE EL PARTIDO! | Ganaste el partido de SEMIFINALES | Continuar
)" + kOk + "screenshot " + dir + "/tournament.png\n" + Match("p") + R"(
expect popup == GANASTE EL TORNEO! | Ganaste el torneo y ganaste la COPA DE ORO! | Ok!
)" + kOk + R"(
advance 3
console minigame state
console tournament
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("ESPAÑA\nELIMINATORIAS\n"), std::string::npos) << r.out;
    // Quarter-final goals are worth 2 each: 1 + 4 so far.
    EXPECT_NE(r.out.find("score=5 clock="), std::string::npos) << r.out;
    // 1-1 at 00:00 in the semifinal: the golden goal, decided by the next goal only.
    EXPECT_NE(r.out.find("<color=#FFCF00>GOL DE ORO</color>\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stage=2 rival="), std::string::npos);
    EXPECT_NE(r.out.find("score=2-1 running=0 golden=1 decided=1"), std::string::npos) << r.out;
    // The final won: a gold cup and no other, the results straight away; 1 + 4 + 8 + 8 points.
    EXPECT_NE(r.out.find("score=21 clock=1.00 over=1 panel=results"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stage=3 rival="), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(r.out.rfind("cups=")).substr(0, 10), "cups=0,0,1") << r.out;
    // Four different rivals, none of them Spain.
    std::set<int> rivals;
    std::regex rival("rival=([0-9]+)");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), rival); it != std::sregex_iterator(); ++it)
        rivals.insert(std::stoi((*it)[1]));
    EXPECT_EQ(rivals.size(), 4u) << r.out;
    EXPECT_EQ(rivals.count(6), 0u) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/tournament.png"));
}

TEST(MinigamesFourScenario, LosingTheSemifinalGivesBronzeAndLosingTheFinalSilver) {
    auto dir = TempDir("tournament-lost");
    const std::string toSemifinal = Match("p") + kOk + Match("p") + kOk;
    auto r = RunPofo(dir, TournamentEntry() + toSemifinal + Match("r") + R"(
advance 7
console minigame state
console tournament
console minigame start 12
advance 0.5
tap MinigameCanvas/StartMenu/Card/Play
advance 5.5
)" + toSemifinal + Match("p") + kOk + Match("rr") + R"(
advance 7
console tournament
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("over=1 panel=results"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("stage=2 rival=") , std::string::npos) << r.out;
    EXPECT_NE(r.out.find("cups=1,0,0"), std::string::npos) << r.out;
    EXPECT_NE(r.out.rfind("stage=3 rival="), std::string::npos) << r.out;
    EXPECT_EQ(r.out.substr(r.out.rfind("cups=")).substr(0, 10), "cups=1,1,0") << r.out;
}

}  // namespace
