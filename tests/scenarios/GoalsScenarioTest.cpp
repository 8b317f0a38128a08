// The daily goals in the real game, headless: the roulette's opening and claim across days
// and restarts, the same quests on every machine and their refill at midnight, the job's
// hiring, timer and firing, and the achievements written on a fresh install.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HeadlessRun.h"

namespace {

// The quest texts and dates expected below belong to this day, so changing it means changing them
// too.
const char* kClock = "--clock 2025-06-15T10:00:00";

// rfind from position 0 can match only at the very start, so this counts the lines that begin with
// the prefix. Inside this namespace the name hides the one-argument Lines of HeadlessRun.h;
// OutLines does that job here.
int Lines(const std::string& text, const std::string& prefix) {
    std::istringstream in(text);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(prefix, 0) == 0;
    return n;
}

// Empty lines are kept and the newline that ends the text adds none, so an index into the result
// is the position of a line in the output.
std::vector<std::string> OutLines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Plays three days in one data folder. On the 15th the unnamed pet gets a ticket but no wheel, and
// the ticket is spent. On the 16th the wheel opens, is spun and claimed, and stays claimed after a
// restart. On the 17th the new ticket is spent before the spin, so the claim is refused with a
// notice.
TEST(GoalsScenario, TheRouletteOpensOncePerDayForANamedPofoAndAClaimLocksIt) {
    auto dir = TempDir("roulette");
    auto r = RunPofo(dir, R"(
advance 8
# not named yet: no wheel, and no free ticket today
expect roulette == state=ready piece=none tickets=1 shownToday=0 ticketGiven=1 open=0
console pref set-string playerName Pofo
console tickets buy 1
quit
clock 2025-06-16T10:00:00
restart
advance 8
# a new day with 0 tickets: it opens by itself and gives one
expect roulette == state=ready piece=none tickets=1 shownToday=1 ticketGiven=1 open=1
tap Canvas/Roulette/Panel/Card/SpinButton
advance 6
console roulette
console money
console level
tap Canvas/Roulette/Panel/Card/ClaimButton
console money
console level
console roulette
console pref get winnerPiece
quit
restart
advance 8
console roulette
quit
clock 2025-06-17T09:00:00
restart
advance 8
expect roulette == state=ready piece=none tickets=1 shownToday=1 ticketGiven=1 open=1
console tickets buy 1
tap Canvas/Roulette/Panel/Card/SpinButton
advance 6
tap Canvas/Roulette/Panel/Card/ClaimButton
expect popup == TICKETS INSUFICIENTES! | No tienes suficientes TICKETS! Quieres ver un anuncio por 1 TICKET? | VER ANUNCIO!
console roulette
)",
                     kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err << r.out;
    const auto out = OutLines(r.out);
    // Taps and expect lines that hold print nothing, so the eleven lines are the answers of the
    // console commands in script order. The indexes below rest on this: another console command in
    // the script shifts each one after it.
    ASSERT_EQ(out.size(), 11u) << r.out;
    // out[0] is the first "tickets buy 1".
    const std::string won = out[1];
    ASSERT_EQ(won.rfind("state=won piece=", 0), 0u) << won;
    // "state=won piece=" is 16 characters long, so the name starts at 16 and runs to the next
    // space.
    const std::string piece = won.substr(16, won.find(' ', 16) - 16);
    EXPECT_EQ(won, "state=won piece=" + piece + " tickets=1 shownToday=1 ticketGiven=1 open=1");
    // Paid: coins (which are experience too) or experience; potions are checked in-process.
    if (piece.find("MONEY") != std::string::npos) {
        // out[2] and out[4] are the money answers just before and just after the claim.
        EXPECT_NE(out[2], out[4]) << piece;
    } else if (piece.find("XP") != std::string::npos) {
        // out[3] and out[5] are the level answers around the same tap.
        EXPECT_NE(out[3], out[5]) << piece;
    }
    // The ticket is taken by the claim and not by the spin: the count is still 1 in the won state
    // and 0 here.
    EXPECT_EQ(out[6], "state=claimed piece=" + piece + " tickets=0 shownToday=1 ticketGiven=1 open=0");
    // The compared text stops at the space after the date, so what follows it in the stored value
    // is left open.
    EXPECT_EQ(out[7].rfind("winnerPiece=true," + piece + ",06/16/2025 ", 0), 0u) << out[7];
    // Restarted the same day: still claimed, and it did not open.
    EXPECT_EQ(out[8], out[6]);
    EXPECT_EQ(out[9], "true");
    EXPECT_EQ(out[10].rfind("state=won ", 0), 0u) << out[10];  // nothing spent, nothing paid
    EXPECT_NE(out[10].find(" tickets=0 "), std::string::npos) << out[10];
}

// Two fresh folders with different seeds must print the same text. Both seeds come after the
// --seed 7 that RunPofo puts on the command line.
TEST(GoalsScenario, QuestsDependOnlyOnTheDateAndRefillAtMidnight) {
    const std::string script = R"(
advance 2
console quests
console quests for 2025-06-15
console pref get QUEST_REFRESH
)";
    auto a = RunPofo(TempDir("quests-a"), script, std::string(kClock) + " --seed 1");
    auto b = RunPofo(TempDir("quests-b"), script, std::string(kClock) + " --seed 99");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    // Each quest appears twice, first as shown to the player and then as raw fields. "Toma 2
    // pociones 0/2 reward=500 Experience" matches "2,1,Toma 2 pociones,0,2,500": the last two
    // fields are the goal and the reward, and the second field is 1 for Experience and 0 for
    // Coins.
    EXPECT_EQ(a.out,
              "1: Toma 2 pociones 0/2 reward=500 Experience claimed=0\n"
              "2: Toma 4 veces el VENENO MATADOR 0/4 reward=4050 Coins claimed=0\n"
              "3: Gana 750 puntos en Pofo Pizza 0/750 reward=1500 Experience claimed=0\n"
              "4: Gana 250 puntos en Pofo Wood 0/250 reward=500 Experience claimed=0\n"
              "5: Toma 2 veces la POCION CURADORA 0/2 reward=2700 Experience claimed=0\n"
              "2,1,Toma 2 pociones,0,2,500\n3,0,Toma 4 veces el VENENO MATADOR,0,4,4050\n"
              "0,1,Gana 750 puntos en Pofo Pizza,25,750,1500\n0,1,Gana 250 puntos en Pofo Wood,27,250,500\n"
              "3,1,Toma 2 veces la POCION CURADORA,7,2,2700\n"
              "QUEST_REFRESH=06/15/2025\n");

    // The clock starts two seconds before midnight. The first read still finds the quest of the
    // 15th and the one three seconds later that of the 16th, so the refill happens in a running
    // game, without a restart.
    auto night = RunPofo(TempDir("quests-night"), R"(
advance 2
console pref get QUEST_1
advance 3
console pref get QUEST_1
expect pref get QUEST_REFRESH == QUEST_REFRESH=06/16/2025
)",
                         "--clock 2025-06-15T23:59:58");
    ASSERT_EQ(night.exitCode, 0) << night.err;
    EXPECT_EQ(night.out, "QUEST_1=06/15/2025@2,1,Toma 2 pociones,0,2,500@0@0\n"
                         "QUEST_1=06/16/2025@3,0,Toma 4 veces la POCION CURADORA,7,4,4050@0@0\n");
}

// Experience of 980 is too little for job 6 and 1015 is enough. The count is then left at 84999,
// one point short of 85000, and the game restarts at 10:00:10, two seconds past the deadline of
// 10:00:08, so neither the goal nor the time is met.
TEST(GoalsScenario, AJobNeedsItsLevelShowsItsTimerAndIsLostPastTheDeadline) {
    auto r = RunPofo(TempDir("job"), R"(
advance 8
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
console pref set-int pofoTotalExp 980
expect job apply 6 == job=Desempleado
expect popup == NO PERMITIDO! | No cumples los requisitos para este trabajo | Ok
advance 0.3
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
console pref set-int pofoTotalExp 1015
tap Canvas/GoalsButtons/JobsButton
tap Canvas/Jobs/Panel/Card/Job6/Open
tap Canvas/Jobs/Panel/JobTab6Offer/Apply
expect popup == NUEVO TRABAJO! | Ahora tu pofo es un Leñador | Ok
expect job == job=Leñador objective=Gana 85000 puntos en Pofo Wood count=0/85000 paid=0 deadline=2025-06-16T10:00:08 left=23:59:59
frames 1
expect text Canvas/Jobs/Panel/JobTab6Current/Objective/TimeLeft == Debes cumplir el objetivo en 23:59:59
expect text Canvas/Jobs/Panel/JobTab6Current/Objective/Text == Gana 85000 puntos en Pofo Wood: 0/85000
console job count 84999
quit
clock 2025-06-16T10:00:10
restart
advance 3
expect popup == DESPEDIDO! | Has sido despedido por no cumplir el objetivo a tiempo! | Ok
expect pref has CurrentJob == false
expect pref has CurrentJobTracker == false
expect job == job=Desempleado
)",
                     kClock);
    // Nothing else is checked out here: the expect lines inside the script carry the whole test
    // and reach it through the exit code.
    EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
}

TEST(GoalsScenario, AFreshInstallListsOneAchievementPerSubjectAndStoresEveryKey) {
    auto r = RunPofo(TempDir("achievements"), R"(
advance 1
console achievements
console pref keys ACHIV_
)",
                     kClock);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Achievement lines begin with 0% or 1% and stored keys with ACHIV_, so both answers can be
    // counted in the same output. The 96 keys are three times the 32 lines listed.
    EXPECT_EQ(Lines(r.out, "0%") + Lines(r.out, "1%"), 32);
    EXPECT_EQ(Lines(r.out, "ACHIV_"), 96);
    EXPECT_NE(r.out.find("0%BC%B Gana 10 puntos en Pofo Futbol 0/10 claimed=0"), std::string::npos);
}

}  // namespace
