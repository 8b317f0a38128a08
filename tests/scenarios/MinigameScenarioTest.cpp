// Minigames in the real game, headless: entering from the house, and Pofo Crash played by its
// bot through the input queue.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "MinigameScript.h"

using namespace minigamescript;

namespace {

TEST(MinigameScenario, TheBotWinsTheThreeFirstRoundsOfCrashSellingAtOneAndAHalf) {
    auto dir = TempDir("crash-bot");
    // Three softened rounds crash between 1.75x and 3.2x, so selling at 1.5x always wins:
    // each round pays trunc(multiplier x stake) for half the coins.
    auto r = RunPofo(dir, R"(
advance 4
console need energy 1
console money add 950
console minigame start 26
advance 0.5
expect minigame state == score=0 clock=1.00 over=0 panel=menu
console bot crash 0.5 1.5 3
advance 130
console crash
console money
console pref get CrashMoneyWon
console pref get CrashRoundsPlayed
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rounds"), 3) << r.out;
    EXPECT_EQ(Field(r.out, "wagered"), -1) << r.out;  // sold, never lost
    // Replay the arithmetic from the sales the game logged: each stake is half the coins,
    // each payout trunc(multiplier x stake) with the multiplier at least the target.
    std::regex sold("Crash: sold ([0-9]+) at ([0-9.]+)x for ([0-9]+)");
    int coins = 1000, total = 0, sales = 0;
    for (auto it = std::sregex_iterator(r.err.begin(), r.err.end(), sold); it != std::sregex_iterator(); ++it) {
        const int stake = std::stoi((*it)[1]);
        const double multiplier = std::stod((*it)[2]);
        const int paid = std::stoi((*it)[3]);
        EXPECT_EQ(stake, coins / 2);
        EXPECT_GE(multiplier, 1.5);
        EXPECT_LT(multiplier, 1.6);
        EXPECT_NEAR(paid, std::floor(multiplier * stake), 1.0);
        coins += paid - stake;
        total += paid;
        ++sales;
    }
    EXPECT_EQ(sales, 3) << r.err;
    EXPECT_EQ(Field(r.out, "won"), total);
    EXPECT_NE(r.out.find("\n" + std::to_string(coins) + "\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CrashMoneyWon=" + std::to_string(total)), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("CrashRoundsPlayed=3"), std::string::npos) << r.out;
}

TEST(MinigameScenario, AllTheCoinsStakedAreAllPaidFor) {
    auto dir = TempDir("crash-all-in");
    auto r = RunPofo(dir, R"(
advance 4
console need energy 1
console pref set-int Money 16777219
console minigame start 26
advance 0.5
console bot crash 1 100 1
advance 15
console crash
console money
)", OfflineClock());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // A staked round: the whole balance was taken for the stake, nothing stands unpaid.
    EXPECT_EQ(Field(r.out, "wagered"), 16777219) << r.out;
    EXPECT_NE(r.out.find("\n0\n"), std::string::npos) << r.out;
}

TEST(MinigameScenario, ATiredPofoStaysHome) {
    auto dir = TempDir("tired-arcade");
    auto r = RunPofo(dir, R"(
advance 8
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
console need energy 0.149
console minigame start 26
advance 0.5
expect popup == POFO CANSADO! | Pofo esta cansado! Quieres ver un anuncio por POCION DE ENERGIA? | VER ANUNCIO!
expect scene == House
console need energy 0.2
tap PopUpCanvas/PopUp/Frame/Panel/CloseButton
advance 0.5
# the house's arcade in the games room: the game-pad button, then the game's card
console room go 6
advance 0.5
tap Canvas/PlayMode/RoomUI/Room6/Arcade
tap Canvas/ArcadePanel/Card/Viewport/List/Game26/Play
advance 0.5
expect scene == PofoCrash
)", OfflineClock());
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
}

}  // namespace
