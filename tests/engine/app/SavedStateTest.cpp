// Opening a launch's saved state: what is refused, what is set aside, and that nothing
// healthy is ever moved or rewritten.
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/SavedState.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Temporary directory that lives as long as one test. Declare it before any lock or store: locals
// are destroyed in reverse order, so those are gone before the tree is deleted.
struct Folder {
    Folder() {
        std::string tmpl = (fs::temp_directory_path() / "pofo-saved-XXXXXX").string();
        // mkdtemp writes the generated name over the X's in tmpl itself, so the string is a real
        // path only after success. On failure path stays empty.
        if (mkdtemp(tmpl.data())) path = tmpl;
    }
    ~Folder() {
        // The error_code overload reports failure without throwing, and an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds one for each entry whose name carries the set-aside marker, leaving out those with the
// .sqlite-wal extension.
int countAside(const fs::path& folder) {
    int n = 0;
    for (auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().find(".unreadable-") != std::string::npos &&
             e.path().extension() != ".sqlite-wal";
    return n;
}

// Goes through the same open call as the tests. The store and the lock are locals, so both are
// released on return and the caller can open the file again. A failed ASSERT here leaves only this
// helper, not the calling test.
void saveMoney(const fs::path& folder, const fs::path& file, int money) {
    InstanceLock lock;
    auto opened = OpenSavedState(folder, file, lock);
    ASSERT_NE(opened.store, nullptr) << opened.refusal;
    opened.store->SetInt("Money", money);
    ASSERT_TRUE(opened.store->Save());
}

TEST(SavedState, SecondCopyOfTheGameIsRefused) {
    Folder dir;
    const fs::path file = dir.path / "prefs.sqlite";
    saveMoney(dir.path, file, 777);
    const std::string before = bytes(file);

    // Held until the test ends. A second InstanceLock object on the same folder plays the part of
    // the other running copy.
    InstanceLock first;
    ASSERT_EQ(first.Acquire(dir.path, nullptr), InstanceLock::Result::Held);
    InstanceLock second;
    LogCapture log;
    auto refused = OpenSavedState(dir.path, file, second);
    EXPECT_EQ(refused.store, nullptr);
    EXPECT_NE(refused.refusal.find("ya está abierto"), std::string::npos) << refused.refusal;
    EXPECT_TRUE(log.Contains("another running copy")) << log.All();
    EXPECT_EQ(bytes(file), before);
    EXPECT_EQ(countAside(dir.path), 0);
}

TEST(SavedState, LockedSaveIsRefusedNotReplaced) {
    Folder dir;
    const fs::path file = dir.path / "prefs.sqlite";
    saveMoney(dir.path, file, 777);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The open exclusive transaction makes other connections find the database busy. The SELECT
    // also makes this step fail if the kv table is absent.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM kv", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    {
        // The inner scope releases this lock before the folder is opened again below.
        InstanceLock lock;
        LogCapture log;
        auto refused = OpenSavedState(dir.path, file, lock);
        EXPECT_EQ(refused.store, nullptr);
        EXPECT_NE(refused.refusal.find("bloqueada"), std::string::npos) << refused.refusal;
        EXPECT_TRUE(log.Contains("database is locked")) << log.All();
        EXPECT_FALSE(log.Contains("moved to")) << log.All();
    }
    // In exclusive locking mode a COMMIT alone keeps the file locked, so the connection has to be
    // closed as well before the reopening can succeed.
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(countAside(dir.path), 0);
    InstanceLock lock;
    auto again = OpenSavedState(dir.path, file, lock);
    ASSERT_NE(again.store, nullptr);
    EXPECT_EQ(again.store->GetInt("Money"), 777);
}

// Two unreadable files in the same second each keep their own intact copy.
TEST(SavedState, EveryUnreadableFileKeepsItsOwnCopy) {
    Folder dir;
    const fs::path file = dir.path / "prefs.sqlite";
    const std::string junk[] = {"first " + std::string(3000, 'a'), "second " + std::string(3000, 'b'),
                                "third " + std::string(3000, 'c')};
    for (const std::string& text : junk) {
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the open.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        InstanceLock lock;
        LogCapture log;
        auto opened = OpenSavedState(dir.path, file, lock);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_TRUE(log.Contains("moved to")) << log.All().substr(0, 500);
        // The store is destroyed before its files are deleted, and the next round then starts with
        // nothing but its own junk at this path.
        opened.store.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file.string() + suffix);
    }
    // Compares contents and ignores names: had a later copy replaced an earlier one, the set would
    // lack one of the three texts.
    std::set<std::string> copies;
    for (auto& e : fs::directory_iterator(dir.path))
        if (e.path().filename().string().find(".unreadable-") != std::string::npos) copies.insert(bytes(e.path()));
    EXPECT_EQ(copies, std::set<std::string>(std::begin(junk), std::end(junk)));
}

TEST(SavedState, UnwritableFolderRunsFromMemoryWithoutClaimingAMove) {
    Folder dir;
    // The data folder path runs through a file, so nothing can be created there.
    std::ofstream(dir.path / "file") << "x";
    // A path below a regular file fails for every user, whereas a read-only folder would not stop
    // root.
    const fs::path folder = dir.path / "file" / "data";
    InstanceLock lock;
    LogCapture log;
    auto opened = OpenSavedState(folder, folder / "prefs.sqlite", lock);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_TRUE(log.Contains("cannot be written")) << log.All();
    EXPECT_FALSE(log.Contains("moved to")) << log.All();
}

}  // namespace
}  // namespace engine
