// The file back end: what survives a reopen or a crash, what a failed save keeps, and which
// files are refused at open.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture, and so its own scratch folder and a path to a file that has not
// been created. Tests open, save, close and open again through that same path. The stores are
// locals of the test body, so they are closed before the fixture deletes the folder.
class StoreFile : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT can only be used in functions returning void. A null result
    // therefore still reaches the caller, which has to assert on it before using it.
    std::unique_ptr<Store> Open() {
        auto store = Store::OpenFile(file_);
        EXPECT_NE(store, nullptr);
        return store;
    }

    // Must stay declared before file_, whose initializer calls dir_.Path(); members are built in
    // declaration order.
    testing::TempDir dir_;
    fs::path file_ = dir_.Path() / "data" / "saves" / "pofo.db";  // folders do not exist yet
};

TEST_F(StoreFile, OnlySavedValuesSurviveClosing) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("Money", 50);
        ASSERT_TRUE(store->Save());
        store->SetInt("Money", 120);
        store->SetString("playerName", "Pofo");
        LogCapture log;
        // The warning comes while the store is being destroyed, so the capture has to be created
        // before this reset and still be alive after it.
        store.reset();  // no Save: as if the app died
        EXPECT_TRUE(log.Contains("unsaved")) << log.All();
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // 50 is the saved value; the later 120 and the player name existed only in memory when the
    // store closed.
    EXPECT_EQ(store->GetInt("Money"), 50);
    EXPECT_FALSE(store->HasKey("playerName"));
}

// A child process saves, changes more, and is killed before it can close anything.
TEST_F(StoreFile, KilledProcessKeepsExactlyWhatItSaved) {
    // The child must not use gtest assertions, since their results would stay in its own copy of
    // the process. It reports through exit codes instead: 10 for a failed open, 11 for a failed
    // save, 12 if the kill did not end it. _exit also skips exit handlers and the flushing of
    // buffers copied from the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Store::OpenFile(file_);
        if (!store) _exit(10);
        store->SetInt("kept", 1);
        store->SetFloat("Energy", 0.25f);
        if (!store->Save()) _exit(11);
        store->SetInt("kept", 2);
        store->SetInt("lost", 1);
        store->DeleteKey("Energy");
        // SIGKILL cannot be caught, so no destructor runs and SQLite gets no chance to close the
        // database and fold its log into the main file.
        kill(getpid(), SIGKILL);
        _exit(12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The death has to be by SIGKILL itself; a child that stopped early with 10 or 11 would not
    // have reached the unsaved changes, and the checks below would mean little.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child exited with " << WEXITSTATUS(status);
    // The saved transaction lives only in the write-ahead log the dead process left behind.
    EXPECT_TRUE(fs::exists(file_.string() + "-wal"));

    // This open has to recover the saved transaction from the log. The later edits, "kept" set to
    // 2, "lost" added and "Energy" deleted, were not saved, so none of them may show.
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("kept"), 1);
    EXPECT_EQ(store->GetFloat("Energy"), 0.25f);
    EXPECT_FALSE(store->HasKey("lost"));
}

TEST_F(StoreFile, DeleteAllClearsTheFileOnSave) {
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        store->SetInt("a", 1);
        store->SetString("b", "x");
        ASSERT_TRUE(store->Save());
        // The rows are already in the file at this point, so the next save has to remove them
        // there and not just in memory.
        store->DeleteAll();
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(store->Keys().empty());
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
        // Here the wipe and a new value go into the same save. The wipe must be applied first:
        // clearing the rows after writing them would lose "PlayerLang" as well.
        store->DeleteAll();
        store->SetInt("PlayerLang", 2);  // a kept key written back right after the wipe
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"PlayerLang"});
}

// Save touches only the keys that changed: a row edited behind the store's back stays.
TEST_F(StoreFile, SaveWritesOnlyChangedKeys) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("a", 1);
    store->SetInt("b", 1);
    store->SetInt("c", 1);
    ASSERT_TRUE(store->Save());
    {
        // Changes "b" and "c" to 99 in the file while the open store still holds 1 for both, so a
        // save that rewrote everything would put "b" back to 1.
        testing::RawDb other(file_);
        other.Exec("UPDATE kv SET ival = 99 WHERE key IN ('b', 'c')");
    }
    // Only "a" and "c" are now pending. "a" becomes 2, "c" is deleted in spite of the outside
    // edit, and "b" keeps its 99.
    store->SetInt("a", 2);
    store->DeleteKey("c");
    ASSERT_TRUE(store->Save());
    // Closes the store first, so the values checked below come from the file and not from this
    // object's memory.
    store.reset();

    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("a"), 2);
    EXPECT_EQ(store->GetInt("b"), 99);
    EXPECT_FALSE(store->HasKey("c"));
}

// Another connection holds the write lock, so Save cannot start its transaction.
TEST_F(StoreFile, FailedSaveKeepsEveryPendingChange) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    store->SetInt("old", 1);
    store->SetInt("kept", 1);
    ASSERT_TRUE(store->Save());

    auto locker = std::make_unique<testing::RawDb>(file_);
    ASSERT_TRUE(locker->Exec("BEGIN EXCLUSIVE"));
    // Leaves three kinds of change pending at once: a wipe that removes "old", a new value for a
    // key that was already saved, and a key the file has not seen.
    store->DeleteAll();
    store->SetInt("kept", 2);
    store->SetString("new", "yes");
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.All();
        EXPECT_TRUE(log.Contains(file_.string())) << log.All();
        // A second failure shows that the first one did not drop the pending changes or leave the
        // store thinking it was saved. The capture keeps counting, so the total goes from 1 to 2.
        EXPECT_FALSE(store->Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 2) << "one line per failed save";
    }
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("kept"), 2);
    EXPECT_FALSE(store->HasKey("old"));

    // The lock has to be released before the retry. Nothing is set again on the store, so whatever
    // the next save writes comes from the changes kept through both failures.
    ASSERT_TRUE(locker->Exec("ROLLBACK"));
    locker.reset();
    EXPECT_TRUE(store->Save());
    EXPECT_FALSE(store->HasPendingChanges());
    store.reset();

    store = Open();
    ASSERT_NE(store, nullptr);
    // The missing "old" shows that the wipe was kept too, not only the two values set after it.
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"kept", "new"}));
    EXPECT_EQ(store->GetInt("kept"), 2);
}

// A save that fails halfway lands nothing, and the next save starts a clean transaction.
TEST_F(StoreFile, SaveFailingMidwayWritesNothing) {
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // Opened after the store, which has created the kv table by then; the trigger needs that table
    // to exist.
    testing::RawDb other(file_);
    // Whichever key goes first is written; the second insert is refused.
    other.Exec("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN (SELECT count(*) FROM kv) > 0 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // With an empty table the first insert sees a count of 0 and passes; the second sees 1 and is
    // aborted. The save thus fails with one row already written inside its transaction.
    store->SetInt("a", 1);
    store->SetInt("z", 1);
    {
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.Contains("refused")) << log.All();
    }
    // A second store reads the file while the first still holds its pending changes. Finding no
    // keys shows that the row accepted before the refusal was rolled back.
    auto reader = Open();
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->Keys().empty());
    reader.reset();

    // The trigger must go before the retry, or the second insert would be refused again.
    other.Exec("DROP TRIGGER refuse");
    EXPECT_TRUE(store->Save());
    store.reset();
    store = Open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "z"}));
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the bytes are
// on file before anything opens it. The parent folder must already exist.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// A store with enough rows to span several pages, with its second page overwritten.
void damagedStore(const fs::path& file) {
    {
        // The inner block closes the store before the file is patched. As the last connection
        // closes, SQLite moves the log into the main file; otherwise an intact copy of the page
        // could still be read from the log.
        auto store = Store::OpenFile(file);
        ASSERT_NE(store, nullptr);
        // 500 values of 40 bytes are 20,000 bytes before keys and overhead, enough for several
        // 4096-byte pages.
        for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
        ASSERT_TRUE(store->Save());
    }
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Offset 4112 is 16 bytes into the second 4096-byte page. The 2000 bytes end at 6112, before
    // the third page starts at 8192, so the first page and its file header stay intact.
    f.seekp(4096 + 16);
    f << std::string(2000, '\xAB');
}

// One refused file: make builds it in an empty folder and outcome is the reason OpenFile must
// report. Cases that leave outcome out expect Unreadable.
struct BadFileCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> make;  // returns the path to open
    StoreOpenOutcome outcome = StoreOpenOutcome::Unreadable;
};

// A folder or a missing path reads as empty, so the cases without a regular file compare empty
// with empty.
std::string readBytes(const fs::path& file) {
    if (!fs::is_regular_file(file)) return {};
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(StoreOpen, RefusesWhatIsNotAStore) {
    // The raw connections are closed before each make returns, so OpenFile meets a finished file
    // that no one holds.
    const std::vector<BadFileCase> cases = {
        {"text file", [](const fs::path& d) {
             writeFile(d / "s.db", std::string(5000, 'x'));
             return d / "s.db";
         }},
        {"folder", [](const fs::path& d) {
             fs::create_directories(d / "s.db");
             return d / "s.db";
         }, StoreOpenOutcome::CannotOpen},
        {"parent is a file", [](const fs::path& d) {
             writeFile(d / "f", "x");
             return d / "f" / "s.db";
         }, StoreOpenOutcome::CannotOpen},
        {"another program's database", [](const fs::path& d) {
             testing::RawDb db(d / "s.db");
             db.Exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, text TEXT); INSERT INTO notes(text) VALUES('hola')");
             return d / "s.db";
         }},
        {"other table shape", [](const fs::path& d) {
             testing::RawDb(d / "s.db").Exec("CREATE TABLE kv(key TEXT, value TEXT)");
             return d / "s.db";
         }},
        {"newer version", [](const fs::path& d) {
             testing::RawDb(d / "s.db").Exec("PRAGMA user_version = 7");
             return d / "s.db";
         }},
        {"damaged page", [](const fs::path& d) {
             damagedStore(d / "s.db");
             return d / "s.db";
         }},
    };
    for (const BadFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder per case lets them all use the name s.db without meeting each other's
        // files.
        testing::TempDir dir;
        const fs::path file = c.make(dir.Path());
        const std::string before = readBytes(file);
        // Starts after make, because building the damaged file uses a real store whose log lines
        // must not be counted.
        LogCapture log;
        // Starts at a value no case expects, so a refusal that forgot to set the outcome would
        // fail the check.
        StoreOpenOutcome outcome = StoreOpenOutcome::Opened;
        EXPECT_EQ(Store::OpenFile(file, &outcome), nullptr);
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.All();
        EXPECT_TRUE(log.Contains(file.string())) << log.All();
        // Refused as found: not switched to WAL, no table added.
        EXPECT_EQ(readBytes(file), before);
        EXPECT_FALSE(fs::exists(file.string() + "-wal"));
    }
}

// Another program keeping the file locked past the wait is "busy", not "unreadable", and the
// file keeps every value.
TEST(StoreOpen, LockedFileIsBusyAndUntouched) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "s.db";
    {
        auto store = Store::OpenFile(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("Money", 1234);
        ASSERT_TRUE(store->Save());
    }
    {
        testing::RawDb holder(file);
        // In WAL mode BEGIN EXCLUSIVE alone still lets others read. Setting the exclusive locking
        // mode before the first access makes this connection shut out readers too, so the open
        // below cannot get in.
        ASSERT_TRUE(holder.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM kv"));
        LogCapture log;
        StoreOpenOutcome outcome = StoreOpenOutcome::Opened;
        EXPECT_EQ(Store::OpenFile(file, &outcome), nullptr);
        EXPECT_EQ(outcome, StoreOpenOutcome::Busy);
        EXPECT_TRUE(log.Contains("locked")) << log.All();
        // In exclusive locking mode the commit does not give up the file lock; closing holder at
        // the end of this block does, which is why the final open comes after it.
        holder.Exec("COMMIT");
    }
    auto store = Store::OpenFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInt("Money"), 1234);
}

// What a save in a folder that cannot be written still shows: its values, with the file left
// as it was, whatever is changed and saved in memory.
TEST(StoreOpen, ReadOnlyCopyReadsWithoutWriting) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "s.db";
    {
        auto store = Store::OpenFile(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("Money", 321);
        store->SetString("Name", "Pofo");
        ASSERT_TRUE(store->Save());
    }
    // Read after the store has closed, when its saved rows are in the main file.
    const std::string before = readBytes(file);
    auto copy = Store::ReadOnlyCopy(file);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetInt("Money"), 321);
    EXPECT_EQ(copy->GetString("Name"), "Pofo");
    copy->SetInt("Money", 1);
    // Save reports success on the copy although the new value of 1 goes nowhere near the file; the
    // byte comparison and the 321 read back below depend on that.
    EXPECT_TRUE(copy->Save());
    copy.reset();
    EXPECT_EQ(readBytes(file), before);
    EXPECT_EQ(Store::OpenFile(file)->GetInt("Money"), 321);

    testing::TempDir other;
    writeFile(other.Path() / "junk.db", std::string(4096, 'j'));
    EXPECT_EQ(Store::ReadOnlyCopy(other.Path() / "junk.db"), nullptr);
}

TEST(StoreValues, ReadingAnotherTypeIsLoggedOncePerKey) {
    auto store = Store::InMemory();
    store->SetString("Money", "mucho");
    LogCapture log;
    // Two mismatched reads of "Money" give one warning, and the read of a missing key gives none,
    // so the count is 1.
    EXPECT_EQ(store->GetInt("Money", 50), 50);
    EXPECT_EQ(store->GetInt("Money", 50), 50);
    EXPECT_EQ(store->GetFloat("Absent", 0.5f), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.All();
    EXPECT_TRUE(log.Contains("'Money' holds a string where an int was asked")) << log.All();
    // Once rewritten, a new mismatch is news again.
    store->SetFloat("Money", 1.f);
    EXPECT_EQ(store->GetInt("Money", 50), 50);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.All();
}

TEST(StoreOpen, UnreadableRowsReadAsAbsent) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "s.db";
    {
        auto store = Store::OpenFile(file);
        ASSERT_NE(store, nullptr);
        store->SetInt("good", 7);
        ASSERT_TRUE(store->Save());
    }
    // Each row breaks one rule: a type tag of 9, an integer of 2^40 that does not fit 32 bits, a
    // float row filled only in fval, a string row with no string, and text where an integer
    // belongs.
    testing::RawDb(file).Exec(
        "INSERT INTO kv(key, type, ival, fval, sval) VALUES"
        "('unknownType', 9, 1, NULL, NULL), ('intTooBig', 0, 1099511627776, NULL, NULL),"
        "('floatNoBits', 1, NULL, 0.5, NULL), ('stringNull', 2, NULL, NULL, NULL),"
        "('intAsText', 0, 'abc', NULL, NULL)");
    LogCapture log;
    auto store = Store::OpenFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Keys(), std::vector<std::string>{"good"});
    EXPECT_EQ(store->GetInt("intTooBig", -1), -1);
    // One warning for each of the five bad rows and no error: bad rows are skipped while the store
    // still opens with "good". Asking for "intTooBig" afterwards adds no further warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5) << log.All();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.All();

    // Writing such a key replaces the bad row.
    store->SetFloat("floatNoBits", 0.5f);
    ASSERT_TRUE(store->Save());
    store.reset();
    store = Store::OpenFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetFloat("floatNoBits"), 0.5f);
}

}  // namespace
}  // namespace engine
