// The "POFO GAMES" event in the real game, headless: the house card's gates, each challenge
// played through the input queue by its bot, the prize, and the wipe after a loss (also when
// the app is killed during the death sequence).
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "HeadlessRun.h"

namespace {

// Given to RunPofo as extra arguments, so the game clock starts at the same instant on whatever
// day the tests run.
const char* kClock = "--clock 2025-06-15T10:00:00";
// Ends in a newline so it can be spliced between script pieces; whatever is appended starts on a
// line of its own.
const std::string kOk = "tap PopUpCanvas/PopUp/Frame/Panel/OkButton\n";

// From the house to the first challenge in play: the start screen, the warning, the first
// panel and the how-to notice.
const std::string kToFirstChallenge = R"(
advance 4
console need energy 1
console event start
advance 1
tap EventCanvas/StartScreen/Play
advance 0.3
)" + kOk + "advance 9.5\n" + kOk + "advance 0.3\n";

// Wins the challenge on screen and plays through the next panel to its how-to notice.
const std::string kWinAndNext = "console event stop win\nadvance 12\n" + kOk + "advance 0.3\n";

// Resumes one character after each hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Reads the key-value store straight from the data folder once the run is over, so the test sees
// what reached the disk and not what the game held in memory. The pairs come back in key order. An
// unreadable store gives an empty list, which the caller has to tell apart from a store with
// nothing wrong in it.
std::vector<std::pair<std::string, std::string>> StoredKeys(const std::string& dir) {
    std::vector<std::pair<std::string, std::string>> out;
    sqlite3* db = nullptr;
    if (sqlite3_open((dir + "/prefs.sqlite").c_str(), &db) != SQLITE_OK) return out;
    sqlite3_stmt* st = nullptr;
    // sqlite3_open creates a file that is missing, so an absent store shows up here instead: there
    // is no kv table, the prepare fails and st stays null, which the loop condition tests. Integer
    // rows have a null sval and are cast to text, so a stored 1 comes back as "1".
    sqlite3_prepare_v2(db, "SELECT key, CASE WHEN sval IS NULL THEN CAST(ival AS TEXT) ELSE sval END FROM kv ORDER BY key", -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        out.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                         sqlite3_column_text(st, 1) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 1)) : "");
    // The statement goes before the connection, because sqlite3_close returns SQLITE_BUSY while
    // one is still unfinalized. Finalizing a null statement does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// The two experience values sit on either side of the level gate: 195 is refused and 196 brings
// the invitation. Energy is the second gate, tried at 0.1, where accepting leaves the scene at
// House, and then at 1, where the same tap leads to SquidGames.
TEST(EventScenario, TheCardAsksForLevelTwentyAndEnergyThenTheEventWarns) {
    auto r = RunPofo(TempDir("event-gates"), R"(
advance 8
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
advance 0.5
console pref set-int pofoTotalExp 195
tap Canvas/SquidGameCard
advance 0.5
expect popup == NO PERMITIDO | Necesitas ser nivel 20 para poder participar en los <color=red>POFO GAMES</color> | OK
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 0.5
console pref set-int pofoTotalExp 196
tap Canvas/SquidGameCard
advance 0.5
expect popup == INVITACION | Has sido invitado a participar en los <color=red>POFO GAMES</color>, Quieres participar? | ACEPTAR
console need energy 0.1
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 0.5
console popup
expect scene == House
tap PopUpCanvas/PopUp/Frame/Panel/CloseButton
advance 0.5
console need energy 1
tap Canvas/SquidGameCard
advance 0.5
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 1
expect scene == SquidGames
tap EventCanvas/StartScreen/Play
advance 0.3
expect popup == <color=red>ADVERTENCIA</color> | Si pierdes en algun desafio, tu Pofo <color=red>MORIRA</color> y TODOS LOS DATOS SE BORRARAN! | COMENZAR
tap PopUpCanvas/PopUp/Frame/Panel/OkButton
advance 2
console event
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The tired notice, not the event.
    EXPECT_NE(r.out.find("CANSADO"), std::string::npos) << r.out;
    // Two seconds after the warning is accepted the first panel is still up; kToFirstChallenge
    // waits 9.5 s at this point before it taps the next notice.
    EXPECT_NE(r.out.find("challenge=1 kind=redlight phase=panel"), std::string::npos) << r.out;
}

// The script has no touch up, so the finger stays down from the first green light to the end. The
// first event line is taken 2 s into the walk and the second at 14 s, long after the first red
// light.
TEST(EventScenario, RedLightWalksWhileHeldAndASightingIsOneLoss) {
    auto r = RunPofo(TempDir("event-redlight"), kToFirstChallenge + R"(
expect event == challenge=1 kind=redlight phase=play pot=10000 z=0.00 finish=20.00 light=green watching=0
touch down 540 700
advance 2
console event
advance 12
console event
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // The match keeps iterators into r.out, not copies, so r.out must stay alive and unchanged
    // while m is read.
    std::smatch m;
    // Finds the line printed after two seconds of walking. The expect line before it, with z=0.00,
    // prints nothing when it holds; otherwise it would be the first match.
    ASSERT_TRUE(std::regex_search(r.out, m, std::regex("phase=play pot=10000 z=([0-9.]+) finish=20.00 light=green"))) << r.out;
    EXPECT_NEAR(std::stod(m[1]), 2.0, 0.05);  // a unit a second
    // Held through the red light: one loss, however many frames it was seen.
    EXPECT_TRUE(std::regex_search(r.out, std::regex("phase=(lost|gameover) .* light=red watching=1"))) << r.out;
    EXPECT_EQ(Count(r.err, "Event: challenge lost"), 1) << r.err;
    // The wipe is logged apart from the loss, so a wipe repeated on later frames would show here
    // even with a single loss.
    EXPECT_EQ(Count(r.err, "the saved state is wiped"), 1) << r.err;
}

// One kWinAndNext moves the run from the red light challenge to the bridge. The first run lets the
// bot cross cleanly; the second makes it step wrong three times.
TEST(EventScenario, TheBridgeIsCrossedAlongItsPathAndAWrongTapCostsAnAttempt) {
    auto across = RunPofo(TempDir("event-bridge"), kToFirstChallenge + kWinAndNext + R"(
console event path
console bot bridge
advance 4
console event
)", kClock);
    ASSERT_EQ(across.exitCode, 0) << across.out << across.err;
    // The newlines on both sides make the path a whole line of exactly eight letters, so a longer
    // or shorter one fails.
    EXPECT_TRUE(std::regex_search(across.out, std::regex("\n[LR]{8}\n"))) << across.out;
    EXPECT_NE(across.out.find("kind=bridge phase=won"), std::string::npos) << across.out;

    auto falls = RunPofo(TempDir("event-bridge-falls"), kToFirstChallenge + kWinAndNext + R"(
console bot bridge wrong 3
advance 0.3
console event
advance 2.6
console text EventCanvas/BridgeHud/Attempts/Text
console event path
advance 6
console event
)", kClock);
    ASSERT_EQ(falls.exitCode, 0) << falls.out << falls.err;
    // Within three seconds of the first break: one attempt fewer and a fresh path.
    EXPECT_NE(falls.out.find("INTENTOS RESTANTES:\n2"), std::string::npos) << falls.out;
    EXPECT_TRUE(std::regex_search(falls.out, std::regex("\n[LR]{8}\n"))) << falls.out;
    // Three breaks use up the attempts: the HUD shows 2 after the first, and the third one ends
    // the challenge as lost.
    EXPECT_EQ(Count(falls.err, "Event: the glass broke"), 3) << falls.err;
    EXPECT_NE(falls.out.find("kind=bridge phase=lost"), std::string::npos) << falls.out;
}

// The number given to the mingle bot is added to what the round asks for: with 3 asked, 0 gathers
// 3 and -1 gathers 2.
TEST(EventScenario, MingleAsksForThreeFirstAndThreePressesSurviveTwoLose) {
    // Two forced wins, over the red light and the bridge, put the third challenge on screen.
    const std::string toMingle = kToFirstChallenge + kWinAndNext + kWinAndNext;
    auto three = RunPofo(TempDir("event-mingle"), toMingle + R"(
console bot mingle 0
advance 2
console event
console text EventCanvas/MingleHud/Quantity/Text
advance 6
console event
)", kClock);
    ASSERT_EQ(three.exitCode, 0) << three.out << three.err;
    EXPECT_NE(three.out.find("CANTIDAD:\n3"), std::string::npos) << three.out;
    EXPECT_NE(three.out.find("required=3 gathered=3 opened=1"), std::string::npos) << three.out;
    EXPECT_NE(three.err.find("Event: mingle asked 3, gathered 3"), std::string::npos) << three.err;
    // Covers both event lines, the one at 2 s and the one at 8 s, so a loss that came after the
    // doors opened is caught as well.
    EXPECT_EQ(Count(three.out, "phase=lost"), 0) << three.out;

    auto two = RunPofo(TempDir("event-mingle-two"), toMingle + R"(
console bot mingle -1
advance 8
console event
)", kClock);
    ASSERT_EQ(two.exitCode, 0) << two.out << two.err;
    EXPECT_NE(two.err.find("Event: mingle asked 3, gathered 2"), std::string::npos) << two.err;
    EXPECT_NE(two.out.find("kind=mingle phase=lost"), std::string::npos) << two.out;
}

// Money starts at -100 to tell two kinds of payment apart: a prize merely added to the debt would
// leave 49900, while the test expects a balance of 50000. The two kWinAndNext pieces win the first
// two challenges and the script itself wins the third.
TEST(EventScenario, WinningEveryChallengeInTheRedPaysExactlyFiftyThousandAndGoesHome) {
    auto r = RunPofo(TempDir("event-win"), "console pref set-int Money -100\n" + kToFirstChallenge + kWinAndNext + kWinAndNext +
                                               R"(
console event stop win
advance 6
console event
console pref get Money
console pref get Happiness
tap EventCanvas/WinPanel/Exit
advance 3.5
expect scene == House
)", kClock);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("phase=victory pot=50000"), std::string::npos) << r.out;
    // The newline closes the number; without it 500000 would match too.
    EXPECT_NE(r.out.find("Money=50000\n"), std::string::npos) << r.out;
    // Only the start of the value is compared, so 1 and 1.000 both pass.
    EXPECT_NE(r.out.find("Happiness=1"), std::string::npos) << r.out;
}

TEST(EventScenario, ALossLeavesOnlyTheKeptKeysEvenWhenKilledDuringTheDeath) {
    // Set once the volume controller has applied its start-up settings.
    const std::string setUp = R"(
advance 4
console pref set-int PlayerLang 1
console pref set-int MusicMute 1
console pref set-int Money 300
console pref save
)";
    // These keys may remain but need not: the loop below only rejects a key outside the set.
    // Money, saved as 300 before the event, is outside it.
    const std::set<std::string> kept{"PlayerID", "PlayerLang", "NewsVersion", "MusicMute", "SFXMute", "CC"};
    for (bool killed : {true, false}) {
        const std::string dir = TempDir(killed ? "event-loss-killed" : "event-loss");
        // The first red light comes 4 to 7.25 s in; 8 s in, the death sequence (4.9 s) is
        // still playing whenever the loss came.
        const std::string end = killed ? "kill\n"
                                       : "advance 12\ntap EventCanvas/GameOver/Home\nadvance 0.5\n"
                                         "expect scene == House\nexpect pref get Money == Money=50\nkill\n";
        // setUp comes first and ends with a save, so the old values are on disk before the
        // challenge is lost.
        auto r = RunPofo(dir, setUp + kToFirstChallenge + "console bot redlight reckless\nadvance 8\nconsole event\n" + end, kClock);
        ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
        EXPECT_NE(r.out.find("kind=redlight phase=lost"), std::string::npos) << r.out;
        // Only the run killed during the death has its store read. The other goes on to the house,
        // where the expect lines of its script check that Money is 50 and no longer 300.
        if (!killed) continue;
        const auto keys = StoredKeys(dir);
        // An unreadable store also gives an empty list, and the loop over it would then pass
        // without checking a key.
        ASSERT_FALSE(keys.empty());
        for (const auto& [key, value] : keys) EXPECT_TRUE(kept.count(key)) << key << "=" << value;
        // The check above would still pass if these two had been deleted, so their presence and
        // their values are checked separately.
        bool lang = false, mute = false;
        for (const auto& [key, value] : keys) {
            if (key == "PlayerLang") lang = value == "1";
            if (key == "MusicMute") mute = value == "1";
        }
        EXPECT_TRUE(lang && mute);
    }
}

}  // namespace
