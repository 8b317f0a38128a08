#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Persisted in the `type` column: never renumber.
enum ValueType : int { kInt = 0, kFloat = 1, kString = 2 };
static_assert(std::is_same_v<std::variant_alternative_t<kInt, StoreValue>, int32_t> &&
              std::is_same_v<std::variant_alternative_t<kFloat, StoreValue>, float> &&
              std::is_same_v<std::variant_alternative_t<kString, StoreValue>, std::string>,
              "the type column stores StoreValue::index()");

// Bumped when the table changes shape; a file from a newer build is refused, not guessed at.
constexpr int kSchemaVersion = 1;

// Save runs on the main thread, so a long wait is a frozen frame. Only an outside tool (a
// debug shell on the file) ever holds the lock, so a short wait and a failed Save, retried at
// the next save point, is the better trade.
constexpr int kBusyTimeoutMs = 250;
// Opening happens once, before the first frame: a save another program holds briefly (a
// backup tool, a finishing earlier run) gets this long before the launch gives up on it.
constexpr int kOpenWaitMs = 3000;

// `ival` holds a float's IEEE-754 bits, so every float (NaN payloads and -0 included) comes
// back bit for bit; `fval` is only there for people reading the file with sqlite3.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)"
    " WITHOUT ROWID";
constexpr const char* kSelect = "SELECT key, type, ival, sval FROM kv";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, type, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT(key) DO UPDATE SET type = ?2, ival = ?3, fval = ?4, sval = ?5";
constexpr const char* kDelete = "DELETE FROM kv WHERE key = ?1";

std::string inQuotes(std::string_view s) { return "'" + std::string(s) + "'"; }

std::string columnText(sqlite3_stmt* stmt, int col) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Runs a pragma that answers one row and returns its first column as text.
bool pragmaText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) out = columnText(stmt, 0);
    else error = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW;
}

// False when the row's value cannot be read as its type.
bool readValue(sqlite3_stmt* row, StoreValue& out) {
    const int type = sqlite3_column_int(row, 1);
    const bool hasInt = sqlite3_column_type(row, 2) == SQLITE_INTEGER;
    const int64_t i = sqlite3_column_int64(row, 2);
    switch (type) {
        case kInt:
            if (!hasInt || i < std::numeric_limits<int32_t>::min() ||
                i > std::numeric_limits<int32_t>::max())
                return false;
            out.emplace<int32_t>(int32_t(i));
            return true;
        case kFloat:
            if (!hasInt || i < 0 || i > std::numeric_limits<uint32_t>::max()) return false;
            out.emplace<float>(std::bit_cast<float>(uint32_t(i)));
            return true;
        case kString:
            if (sqlite3_column_type(row, 3) != SQLITE_TEXT) return false;
            out.emplace<std::string>(columnText(row, 3));
            return true;
    }
    return false;
}

}  // namespace

StoreDatabase::StoreDatabase(sqlite3* db, std::string label, bool durable)
    : db_(db), label_(std::move(label)), durable_(durable) {}

StoreDatabase::~StoreDatabase() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close_v2(db_);
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenFile(const std::filesystem::path& file,
                                                       StoreOpenOutcome* outcome) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::Error("Store: cannot create the folder of " + inQuotes(file.string()) + ": " +
                   ec.message());
        if (outcome) *outcome = StoreOpenOutcome::CannotOpen;
        return nullptr;
    }
    return Open(file.string(), file.string(), true, outcome);
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenInMemory() {
    return Open(":memory:", "(in memory)", false, nullptr);
}

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const std::string& target, std::string label,
                                                   bool durable, StoreOpenOutcome* outcome) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                   nullptr);
    // The handle exists even when opening failed, and must be closed either way.
    std::unique_ptr<StoreDatabase> self(new StoreDatabase(raw, std::move(label), durable));
    std::string error;
    if (rc != SQLITE_OK) error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    if (rc != SQLITE_OK || !self->Configure(error)) {
        const int code = raw ? (sqlite3_extended_errcode(raw) & 0xff) : rc;
        StoreOpenOutcome why = StoreOpenOutcome::Unreadable;
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) why = StoreOpenOutcome::Busy;
        else if (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM ||
                 code == SQLITE_IOERR || code == SQLITE_FULL)
            why = StoreOpenOutcome::CannotOpen;
        if (outcome) *outcome = why;
        Log::Error("Store: cannot open " + inQuotes(self->label_) + ": " + error);
        return nullptr;
    }
    if (outcome) *outcome = StoreOpenOutcome::Opened;
    return self;
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenReadOnly(const std::filesystem::path& file) {
    // "immutable" also reads where not even the shared-memory index could be made; it does not
    // see a write-ahead log, which a clean exit has already folded into the file.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        sqlite3* raw = nullptr;
        std::string uri = "file:" + file.string() + "?" + mode;
        int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        std::unique_ptr<StoreDatabase> self(new StoreDatabase(raw, file.string(), false));
        std::string error;
        bool fresh = false;
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(raw, kOpenWaitMs);
            if (self->Validate(error, fresh) && !fresh &&
                sqlite3_prepare_v3(raw, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &self->select_, nullptr) == SQLITE_OK)
                return self;
        }
    }
    Log::Error("Store: cannot read " + inQuotes(file.string()) + " even for reading only");
    return nullptr;
}

// Everything here only reads, so a file that turns out not to be ours is left as it was.
bool StoreDatabase::Validate(std::string& error, bool& fresh) {
    std::string check;
    if (!pragmaText(db_, "PRAGMA quick_check", check, error)) return false;
    if (check != "ok") {
        // The report can run to many lines; the first two name the damage well enough.
        auto cut = check.find('\n', check.find('\n') + 1);
        error = "integrity check failed: " + check.substr(0, cut);
        std::replace(error.begin(), error.end(), '\n', ' ');
        return false;
    }
    std::string version;
    if (!pragmaText(db_, "PRAGMA user_version", version, error)) return false;
    if (version != "0" && version != std::to_string(kSchemaVersion)) {
        error = "unknown store version " + version;
        return false;
    }
    std::string tables;
    if (!pragmaText(db_, "SELECT count(*) FROM sqlite_master", tables, error)) return false;
    // Version 0 is a file nobody stamped: ours only while it holds nothing at all.
    fresh = version == "0";
    if (fresh && tables != "0") {
        error = "not a store (an SQLite file holding " + tables + " other schema objects)";
        return false;
    }
    return true;
}

bool StoreDatabase::Configure(std::string& error) {
    // Another program holding the file gets a bounded wait here; saves wait less (below).
    sqlite3_busy_timeout(db_, kOpenWaitMs);
    bool fresh = false;
    if (!Validate(error, fresh)) return false;
    std::string mode;
    if (!pragmaText(db_, "PRAGMA journal_mode=WAL", mode, error)) return false;
    if (durable_ && mode != "wal")
        Log::Warning("Store: " + inQuotes(label_) + " runs in journal mode " + mode +
                     " (WAL not available)");
    // In WAL mode NORMAL skips the fsync per commit but still survives the process being
    // killed: a committed transaction is in the WAL file as soon as COMMIT returns. Only a
    // power cut can drop the last commits, and it never corrupts the file.
    if (!Exec("PRAGMA synchronous=NORMAL", error)) return false;
    if (fresh && !CreateSchema(error)) return false;
    const std::pair<const char*, sqlite3_stmt**> statements[] = {
        {kSelect, &select_}, {kUpsert, &upsert_}, {kDelete, &delete_}};
    for (auto [sql, stmt] : statements)
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            error = std::string("not a store (") + sqlite3_errmsg(db_) + ")";
            return false;
        }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return true;
}

// A fresh, empty file. The table and the version stamp share one transaction.
bool StoreDatabase::CreateSchema(std::string& error) {
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    std::string ignored;
    if (!Exec(kCreateTable, error) || !Exec("PRAGMA user_version=1", error)) {
        Exec("ROLLBACK", ignored);
        return false;
    }
    static_assert(kSchemaVersion == 1, "the stamp above writes the version");
    sqlite3_stmt* probe = nullptr;
    const bool shaped = sqlite3_prepare_v2(db_, kUpsert, -1, &probe, nullptr) == SQLITE_OK;
    if (!shaped) error = std::string("not a store (") + sqlite3_errmsg(db_) + ")";
    sqlite3_finalize(probe);
    if (!shaped || !Exec("COMMIT", error)) {
        Exec("ROLLBACK", ignored);
        return false;
    }
    return true;
}

bool StoreDatabase::Exec(const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    return false;
}

bool StoreDatabase::Step(sqlite3_stmt* stmt, std::string& error) {
    const int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

bool StoreDatabase::LoadAll(StoreValueMap& out) {
    int rc;
    while ((rc = sqlite3_step(select_)) == SQLITE_ROW) {
        std::string key = columnText(select_, 0);
        StoreValue value;
        if (readValue(select_, value)) out.insert_or_assign(std::move(key), std::move(value));
        else Log::Warning("Store: " + inQuotes(label_) + " key " + inQuotes(key) +
                          " holds an unreadable value; it reads as absent");
    }
    sqlite3_reset(select_);
    if (rc == SQLITE_DONE) return true;
    Log::Error("Store: cannot read " + inQuotes(label_) + ": " + sqlite3_errmsg(db_));
    return false;
}

bool StoreDatabase::Write(bool clearFirst, const StoreKeySet& keys, const StoreValueMap& values,
                          std::string& error) {
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = !clearFirst || Exec("DELETE FROM kv", error);
    for (auto k = keys.begin(); ok && k != keys.end(); ++k) {
        const std::string& key = *k;
        auto it = values.find(key);
        if (it == values.end()) {
            sqlite3_bind_text(delete_, 1, key.data(), int(key.size()), SQLITE_STATIC);
            ok = Step(delete_, error);
            continue;
        }
        const StoreValue& v = it->second;
        sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_, 2, int(v.index()));
        if (auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int64(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int64(upsert_, 3, std::bit_cast<uint32_t>(*f));
            sqlite3_bind_double(upsert_, 4, *f);
        } else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_text(upsert_, 5, s.data(), int(s.size()), SQLITE_STATIC);
        }
        ok = Step(upsert_, error);
    }
    if (ok && Exec("COMMIT", error)) return true;
    // A failed COMMIT (busy) leaves the transaction open; end it so the next Save starts clean.
    std::string ignored;
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK", ignored);
    return false;
}

}  // namespace engine
