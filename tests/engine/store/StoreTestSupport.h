/*
 * Both helpers tie a resource, a folder or a database connection, to the life of a C++ object.
 * Trouble is reported with ADD_FAILURE, which fails the running test but lets it go on.
 */
#pragma once
// Helpers for the store tests: a scratch folder per test and a raw SQLite connection that
// plays "another program holding the same file".
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace engine::testing {

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the X's in place, so it needs a writable string, and path_ is copied
        // only afterwards.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pofo-store-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    ~RawDb() { sqlite3_close(db_); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    // sqlite3_exec accepts several statements in one string. SQLite allocates the error text, so
    // it is released with sqlite3_free, which accepts null.
    bool Exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }
    void SetBusyTimeout(int ms) { sqlite3_busy_timeout(db_, ms); }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine::testing
