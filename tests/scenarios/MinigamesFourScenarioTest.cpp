// Pofo Wood, Pofo Miner and Pofo Futbol in the real game, headless, played by their bots
// through the input queue, with a screenshot of each mid-play.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace {

const char* kClock = "--clock 2025-06-15T10:00:00";

int Field(const std::string& text, const std::string& name) {
    std::smatch m;
    std::regex re(name + "=(-?[0-9]+)");
    std::string::const_iterator from = text.begin();
    int last = -1;
    while (std::regex_search(from, text.cend(), m, re)) {
        last = std::stoi(m[1]);
        from = m.suffix().first;
    }
    return last;
}

// The numbers printed alone on a line (the `money` answers), in order.
std::vector<int> Amounts(const std::string& out) {
    std::vector<int> found;
    std::regex line("(^|\n)([0-9]+)(?=\n)");
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
        found.push_back(std::stoi((*it)[2]));
    return found;
}

// Opens the game from the house and waits out its power-up menu.
std::string Enter(int id) {
    return "advance 4\nconsole need energy 1\nconsole minigame start " + std::to_string(id) +
           "\nadvance 0.5\ntap MinigameCanvas/StartMenu/Card/Play\nadvance 5.5\n";
}

TEST(MinigamesFourScenario, TheWoodBotChopsThreeHundredTimesAndPaysOut) {
    auto dir = TempDir("wood-bot");
    auto r = RunPofo(dir, "console money\n" + Enter(27) + R"(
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
    auto r = RunPofo(dir, Enter(28) + R"(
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
    auto r = RunPofo(dir, Enter(12) + R"(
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
    auto r = RunPofo(dir, Enter(12) + R"(
console futbol ball -6.5 -1.2 -7 0
advance 1
console futbol
console minigame state
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    EXPECT_EQ(Field(r.out, "ownGoals"), 1) << r.out;
    EXPECT_NE(r.out.find("score=0 clock=1.00 over=1 panel=revive"), std::string::npos) << r.out;
}

}  // namespace
