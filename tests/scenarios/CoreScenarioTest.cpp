/*
 * Plays command scripts in the headless game as a child process and judges it by exit code,
 * printed output and error log. An expect line that does not match ends the run with exit code 1,
 * so asserting 0 covers all of a script's expectations. A further run on the same data folder is a
 * new launch that finds what the one before left on disk. Inside a script, kill drops unsaved
 * state, while quit saves first.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sqlite3.h>
#include <sys/file.h>
#include <fcntl.h>

#include "HeadlessRun.h"

namespace {

// Runs that share this start time see no time pass between them, so the needs do not drain from
// one launch to the next.
const char* kClock = "--clock 2025-06-15T10:00:00";

// Coins earned also count as experience, 70 for 70; tickets add none. The purse then holds 50 + 70
// = 120, so a price of 121 is refused and 120 empties it.
TEST(CoreScenario, FreshStartCurrenciesAndLevels) {
    auto dir = TempDir("fresh");
    auto r = RunPofo(dir, R"(
# the house's coin display read the starting balance, and the first read writes it
expect pref has Money == true
console money
expect tickets == 1
expect skippers == 0
console money add 70
expect level == level=11 progress=0.0000 exp=70
console tickets add 3
expect level == level=11 progress=0.0000 exp=70
console pref set-int pofoTotalExp 500
expect level == level=33 progress=0.8571 exp=500
expect money buy 121 == false
expect money buy 120 == true
expect money == 0
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "50\n");
}

TEST(CoreScenario, SavedSurvivesKillUnsavedDoesNotQuitSaves) {
    auto dir = TempDir("durable");
    auto r = RunPofo(dir, R"(
console pref set-int Saved 1
console pref save
console pref set-int Unsaved 1
kill
restart
expect pref has Saved == true
expect pref has Unsaved == false
console pref set-string Name Pofo el grande
quit
restart
expect pref get Name == Name=Pofo el grande
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // And across separate processes.
    auto again = RunPofo(dir, "expect pref get Saved == Saved=1\nexpect pref has Unsaved == false\n", kClock);
    EXPECT_EQ(again.exitCode, 0) << again.err;
}

TEST(CoreScenario, SigkillAfterSaveKeepsTheSave) {
    auto dir = TempDir("sigkill");
    // The scene name is printed after the save and after Lost was set, so reading it proves both
    // are done; the hold then keeps the game alive to be killed.
    std::ofstream(dir + "/script.txt") << "console pref set-int Kept 5\nconsole pref save\nconsole pref set-int Lost 1\n"
                                          "console scene\nhold 30\n";
    std::string out = dir + "/out.txt";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        FILE* f = freopen(out.c_str(), "w", stdout);
        (void)f;
        // exec replaces the shell with the game, so pid is the game's own and the SIGKILL below
        // does not stop at the shell.
        std::string cmd = std::string("exec '") + POFO_BINARY + "' --headless --data-dir '" + dir + "' --script '" +
                          dir + "/script.txt' " + OfflineArgs();
        execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and buffers that the fork
        // copied from the test program.
        _exit(127);
    }
    bool ready = false;
    for (int i = 0; i < 200 && !ready; ++i) {  // at most 20 s
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::ifstream in(out);
        std::string line;
        ready = std::getline(in, line) && line == "House";
    }
    // Sent even when the wait ran out, so no game is left behind. waitpid then makes sure it is
    // gone, as a second copy on the folder is refused.
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(ready) << "the game never reached the hold";
    auto r = RunPofo(dir, "expect pref get Kept == Kept=5\nexpect pref has Lost == false\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(CoreScenario, NeedsDrainInBackgroundAndWhileClosed) {
    auto dir = TempDir("needs");
    std::filesystem::create_directories(dir + "/content/house");
    // Drain speeds per second: in the 60 s pause energy loses 0.001 x 60 = 0.06 and happiness
    // 0.03. While closed the rate is a quarter: 100 s take 0.001 x 100 / 4 = 0.025 from energy,
    // 0.44 to 0.415, and 0.0125 from happiness. The zero speeds hold the other bars still.
    std::ofstream(dir + "/content/house/needs.json")
        << R"({"energyDecreaseSpeed": 0.001, "cleanDecreaseSpeed": 0, "hungerDecreaseSpeed": 0,
               "healthDecreaseSpeed": 0, "happinessDecreaseSpeed": 0.0005})";
    auto r = RunPofo(dir, R"(
frames 1
expect needs == energy=0.5000 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000
pause
clock+ 60
resume
frames 1
expect needs == energy=0.4400 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.4700
quit
clock+ 100
restart
frames 1
expect needs == energy=0.4150 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.4575
# the bars' last save (at quit) holds; the unreadable time counts as now, so 1 h is not charged
console pref set-string LastSavedTime garbage
console need energy 0.9
console pref save
kill
clock+ 3600
restart
frames 1
expect needs == energy=0.4400 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.4700
)", kClock, "POFO_CONTENT_DIR=" + dir + "/content");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A wipe brings the money back to 50 but leaves language and mute alone. Values of the wrong type
// are then stored, and money and tickets read as on a fresh folder.
TEST(CoreScenario, WipeKeepsDeviceKeysAndBadValuesReadAsAbsent) {
    auto dir = TempDir("wipe");
    auto r = RunPofo(dir, R"(
console pref set-string PlayerID 0123456789abcdef0123456789abcdef
console pref set-int PlayerLang 1
console pref set-int MusicMute 1
console money add 250
console wipe
expect money == 50
expect pref get PlayerLang == PlayerLang=1
expect pref get MusicMute == MusicMute=1
expect pref has NewsVersion == false
console pref set-string Money lots
console pref set-float Tickets 2.5
console pref set-string Energy x
console pref set-int CurrentPofoState 7
console pref save
quit
restart
frames 2
expect money == 50
expect tickets == 1
expect needs == energy=0.5000 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// Six hours back refills nothing and restamps the save; a full purse stays full.
TEST(CoreScenario, ClockTurnedBackAndFullPurse) {
    auto dir = TempDir("clockback");
    std::filesystem::create_directories(dir + "/content/house");
    std::ofstream(dir + "/content/house/needs.json")
        << R"({"energyDecreaseSpeed": 0.0001, "cleanDecreaseSpeed": 0, "hungerDecreaseSpeed": 0,
               "healthDecreaseSpeed": 0, "happinessDecreaseSpeed": 0})";
    const std::string env = "POFO_CONTENT_DIR=" + dir + "/content";
    // Balance and experience stop at 2147483647, the largest 32-bit int. Experience still counts a
    // coin that the full purse cannot take, 2147483600 + 1, and the second add then stops at the
    // limit instead of wrapping round.
    auto first = RunPofo(dir, R"(
frames 1
console need energy 0.3
console pref set-int Money 2147483647
console pref set-int pofoTotalExp 2147483600
console money add 1
expect money == 2147483647
expect pref get pofoTotalExp == pofoTotalExp=2147483601
console money add 2147483647
expect money == 2147483647
expect pref get pofoTotalExp == pofoTotalExp=2147483647
)", "--clock 2025-06-15T10:00:00", env);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // Back six hours at the restart, then three more while running.
    const std::string same = "expect needs == energy=0.3000 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000\n";
    auto back = RunPofo(dir, "frames 1\n" + same + "clock 2025-06-15T01:00:00\nframes 1\n" + same,
                        "--clock 2025-06-15T04:00:00", env);
    EXPECT_EQ(back.exitCode, 0) << back.err;
    // An hour after the turned-back time drains an hour: the stamp was rewritten.
    auto later = RunPofo(dir, "frames 1\nexpect needs == energy=0.2100 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000\n",
                         "--clock 2025-06-15T02:00:00", env);
    // From 01:00 to 02:00 is 3600 s x 0.0001 / 4 = 0.09, so 0.30 falls to 0.21. With an older
    // stamp of 10:00 or 04:00 the clock would still be behind it, and nothing would drain.
    EXPECT_EQ(later.exitCode, 0) << later.err;
}

// A need stored as NaN or infinity reads as its default, is reported, and is not written back.
TEST(CoreScenario, NonFiniteNeedsReadAsAbsent) {
    auto dir = TempDir("nonfinite");
    // The script uses kill instead of quit, because a quit would save the bars over the planted
    // values.
    auto bad = RunPofo(dir, R"(
frames 1
console pref set-float Energy nan
console pref set-float Health -inf
console pref save
kill
restart
frames 1
expect needs == energy=0.5000 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000
)", kClock);
    EXPECT_EQ(bad.exitCode, 0) << bad.err;
    EXPECT_NE(bad.err.find("Need 'Energy' is stored as nan"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Need 'Health' is stored as -inf"), std::string::npos) << bad.err;
    auto next = RunPofo(dir, "frames 1\nexpect needs == energy=0.5000 clean=0.0000 hunger=0.6000 health=1.0000 happiness=0.5000\n",
                        kClock);
    EXPECT_EQ(next.exitCode, 0) << next.err;
    // No report on the second launch means the first one left finite values behind.
    EXPECT_EQ(next.err.find("is stored as"), std::string::npos) << next.err;
}

// Holds the save the way another program would, until destroyed.
struct SaveHolder {
    // BEGIN EXCLUSIVE alone still lets others read a database in WAL mode; the exclusive locking
    // mode shuts readers out too. ok stays false if the lock is not won or kv is missing.
    explicit SaveHolder(const std::string& file) {
        sqlite3_open(file.c_str(), &db);
        ok = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM kv", nullptr, nullptr,
                          nullptr) == SQLITE_OK;
    }
    ~SaveHolder() { sqlite3_close(db); }
    sqlite3* db = nullptr;
    bool ok = false;
};

std::string fileBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(CoreScenario, LockedSaveOrSecondCopyIsRefusedAndKept) {
    auto dir = TempDir("locked");
    auto first = RunPofo(dir, "console money add 70\nexpect money == 120\n", kClock);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::string save = dir + "/prefs.sqlite";
    // Recent writes may still sit in the -wal file, so the two together are the save.
    const std::string before = fileBytes(save) + fileBytes(save + "-wal");
    {
        SaveHolder holder(save);
        ASSERT_TRUE(holder.ok);
        auto refused = RunPofo(dir, "expect money == 50\n", kClock);
        EXPECT_EQ(refused.exitCode, 3) << refused.err;
        EXPECT_NE(refused.err.find("La partida guardada está bloqueada por otro programa"), std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("database is locked"), std::string::npos) << refused.err;
        // Compared while the holder is still open, since closing the last connection can move the
        // -wal into the main file.
        EXPECT_EQ(fileBytes(save) + fileBytes(save + "-wal"), before);
    }
    {
        // Another running copy holds the folder's lock.
        int fd = open((dir + "/pofo.lock").c_str(), O_RDWR | O_CREAT, 0644);
        ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
        auto refused = RunPofo(dir, "expect money == 50\n", kClock);
        close(fd);
        EXPECT_EQ(refused.exitCode, 3) << refused.err;
        EXPECT_NE(refused.err.find("Pofo ya está abierto"), std::string::npos) << refused.err;
    }
    // No refused start may leave a file with "unreadable" in its name: a locked save is not a
    // damaged one.
    for (auto& e : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find("unreadable"), std::string::npos) << e.path();
    auto after = RunPofo(dir, "expect money == 120\n", kClock);
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

// A data folder on a read-only mount (a private mount namespace, so root needed): the game
// says the save cannot be written, still shows the saved pet, and claims no move.
TEST(CoreScenario, ReadOnlyDataFolderRunsFromTheSaveWithoutWriting) {
    if (std::system("unshare -m true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no mount namespaces here (needs root)";
    auto dir = TempDir("readonly");
    ASSERT_EQ(RunPofo(dir, "console money add 70\n", kClock).exitCode, 0);
    const std::string before = fileBytes(dir + "/prefs.sqlite");
    std::ofstream(dir + "/ro.txt") << "expect money == 120\nconsole money add 5\n";
    // Binding the folder onto itself makes it a mount that can turn read-only on its own, in a
    // namespace that ends with the command. The redirection belongs to the outer shell, where the
    // folder is still writable, so ro.out can be created.
    const std::string cmd = "unshare -m sh -c \"mount --bind '" + dir + "' '" + dir + "' && mount -o remount,ro,bind '" +
                            dir + "' '" + dir + "' && " + POFO_BINARY + " --headless --data-dir '" + dir +
                            "' --script '" + dir + "/ro.txt' " + OfflineArgs() + "\" >'" + dir + "/ro.out' 2>&1";
    int status = std::system(cmd.c_str());
    const std::string out = fileBytes(dir + "/ro.out");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("Saved state cannot be written"), std::string::npos) << out;
    EXPECT_EQ(out.find("moved to"), std::string::npos) << out;
    EXPECT_EQ(fileBytes(dir + "/prefs.sqlite"), before);
}

TEST(CoreScenario, ScriptErrorsNameTheLine) {
    auto dir = TempDir("errors");
    struct Case { const char* script; const char* message; };
    // The scripts all stop with code 1, and the message carries the number of the failing line:
    // bogus stands second, so script.txt:2. The expect case relies on the folder still holding the
    // starting 50 coins.
    for (Case c : {Case{"frames 1\nbogus 3\n", "script.txt:2: unknown command 'bogus'"},
                   Case{"console nothing\n", "script.txt:1: unknown console command 'nothing'"},
                   Case{"expect money == 51\n", "script.txt:1: expected '51' from 'money' but got '50'"},
                   Case{"advance -1\n", "script.txt:1: seconds must be a number >= 0"},
                   Case{"clock 2025-13-01T00:00:00\n", "script.txt:1: '2025-13-01T00:00:00' is not a date-time"}}) {
        auto r = RunPofo(dir, c.script);
        EXPECT_EQ(r.exitCode, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
