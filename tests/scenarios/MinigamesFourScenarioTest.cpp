// Pofo Wood, Pofo Miner and Pofo Futbol in the real game, headless, played by their bots
// through the input queue, with a screenshot of each mid-play.
#include <gtest/gtest.h>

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

}  // namespace
