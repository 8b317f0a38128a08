#pragma once
// The SQLite side of Store: opening and checking a file, reading every row at open, and
// writing a batch of changes in one transaction. Internal to engine/store.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using StoreValueMap = detail::StoreValueMap;
using StoreKeySet = detail::StoreKeySet;

class StoreDatabase {
public:
    // Both log an error naming the file and return nullptr when it cannot be opened, is not
    // an SQLite database, fails the integrity check or holds a table of another shape.
    // `outcome` (optional) tells a file kept busy by another connection from a bad one.
    static std::unique_ptr<StoreDatabase> OpenFile(const std::filesystem::path& file,
                                                   StoreOpenOutcome* outcome = nullptr);
    static std::unique_ptr<StoreDatabase> OpenInMemory();
    // For reading only: the file itself is never written (SQLite may still make its log and
    // index files beside it where the folder allows). Write() fails.
    static std::unique_ptr<StoreDatabase> OpenReadOnly(const std::filesystem::path& file);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // Rows whose value cannot be read as their type are logged and left out, so they read
    // as absent. False (and an error line) when the table itself cannot be read.
    bool LoadAll(StoreValueMap& out);

    // One transaction: clear the table if asked, then write each key of `keys` from `values`,
    // deleting the keys that `values` does not hold. Either everything lands or nothing does;
    // on failure `error` says why.
    bool Write(bool clearFirst, const StoreKeySet& keys, const StoreValueMap& values,
               std::string& error);

    // Names the file in log lines.
    const std::string& Label() const { return label_; }
    bool IsDurable() const { return durable_; }

private:
    StoreDatabase(sqlite3* db, std::string label, bool durable);
    static std::unique_ptr<StoreDatabase> Open(const std::string& target, std::string label,
                                               bool durable, StoreOpenOutcome* outcome);
    bool Configure(std::string& error);
    bool Validate(std::string& error, bool& fresh);
    bool CreateSchema(std::string& error);
    bool Exec(const char* sql, std::string& error);
    bool Step(sqlite3_stmt* stmt, std::string& error);

    sqlite3* db_;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    std::string label_;
    bool durable_;
};

}  // namespace engine
