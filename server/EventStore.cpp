/*
 * Keeps accepted events as rows in an SQLite file, and chooses between that store and the
 * PostgreSQL one. OpenSqlite sets up the connection, the journal mode, the table and one prepared
 * insert, and hands out the store only when all of it worked. Add and Count then share that
 * connection under one mutex. UtcTimestamp gives the current time as text, in a form that suits
 * the receivedAt argument of Add.
 */
#include "server/EventStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

#include "server/ServerOptions.h"

namespace pofo_server {
namespace {

class SqliteEventStore final : public EventStore {
public:
    ~SqliteEventStore() override {
        // The statement goes before the connection, because sqlite3_close refuses to close while a
        // statement is left. Either may be null when OpenSqlite gave up early; finalizing null
        // does nothing.
        sqlite3_finalize(insert_);
        if (db_) sqlite3_close(db_);
    }
    int64_t Add(std::string_view receivedAt, std::string_view event, std::string_view playerId, std::string_view body,
                std::string* error) override;
    int64_t Count(std::string* error) override;
    std::string Describe() const override { return file_; }

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    std::string file_;
};

bool exec(sqlite3* db, const char* sql, std::string* error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    if (error) *error = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

}  // namespace

std::unique_ptr<EventStore> EventStore::Open(const ServerOptions& options, std::string* error) {
    // Any value other than "postgres" selects SQLite; an unknown name is not refused here.
    if (options.eventStore == "postgres") return OpenPostgres(options.postgres, error);
    return OpenSqlite(options.dataDir / "events.sqlite", error);
}

std::unique_ptr<EventStore> EventStore::OpenSqlite(const std::filesystem::path& file, std::string* error) {
    auto store = std::make_unique<SqliteEventStore>();
    store->file_ = file.string();
    int rc = sqlite3_open_v2(file.c_str(), &store->db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite can hand back a handle even when opening fails. The store already holds it, so its
    // destructor closes it on this and the later early returns.
    if (rc != SQLITE_OK) {
        if (error) *error = "cannot open " + file.string() + ": " + sqlite3_errstr(rc);
        return nullptr;
    }
    sqlite3_busy_timeout(store->db_, 5000);

    // journal_mode answers with the mode in force; anything but "wal" means it did not take.
    sqlite3_stmt* mode = nullptr;
    std::string got;
    if (sqlite3_prepare_v2(store->db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) == SQLITE_OK &&
        sqlite3_step(mode) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(mode, 0);
        got = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(mode);
    if (got != "wal") {
        if (error) *error = file.string() + ": WAL mode not available (journal_mode=" + got + ")";
        return nullptr;
    }
    // FULL: an answered event survives a power cut, not just a crash of this process.
    if (!exec(store->db_, "PRAGMA synchronous=FULL", error)) return nullptr;
    if (!exec(store->db_,
              "CREATE TABLE IF NOT EXISTS events("
              "id INTEGER PRIMARY KEY, received_at TEXT NOT NULL, event TEXT NOT NULL, "
              "player_id TEXT NOT NULL, body TEXT NOT NULL);"
              "CREATE INDEX IF NOT EXISTS events_player ON events(player_id);",
              error))
        return nullptr;
    // Comes after the table is created, since preparing against a missing table fails. Add reuses
    // this statement for each row.
    rc = sqlite3_prepare_v3(store->db_,
                            "INSERT INTO events(received_at, event, player_id, body) VALUES(?1, ?2, ?3, ?4)",
                            -1, SQLITE_PREPARE_PERSISTENT, &store->insert_, nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = std::string("prepare insert: ") + sqlite3_errmsg(store->db_);
        return nullptr;
    }
    return store;
}

int64_t SqliteEventStore::Add(std::string_view receivedAt, std::string_view event, std::string_view playerId,
                        std::string_view body, std::string* error) {
    // One statement and one connection serve all threads, so binding, stepping and reading the row
    // id must stay together; otherwise another thread's insert could change the id returned.
    std::lock_guard lock(mutex_);
    sqlite3_reset(insert_);
    sqlite3_clear_bindings(insert_);
    // SQLITE_TRANSIENT makes SQLite copy the text, because the bindings outlast this call and the
    // caller's views may not.
    sqlite3_bind_text(insert_, 1, receivedAt.data(), int(receivedAt.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 2, event.data(), int(event.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 3, playerId.data(), int(playerId.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert_, 4, body.data(), int(body.size()), SQLITE_TRANSIENT);
    // With no explicit transaction open, the insert commits within this step, so SQLITE_DONE means
    // the row is committed.
    int rc = sqlite3_step(insert_);
    sqlite3_reset(insert_);
    if (rc != SQLITE_DONE) {
        if (error) *error = std::string("insert event: ") + sqlite3_errmsg(db_);
        return -1;
    }
    return sqlite3_last_insert_rowid(db_);
}

int64_t SqliteEventStore::Count(std::string* error) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* stmt = nullptr;
    int64_t n = -1;
    if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM events", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        n = sqlite3_column_int64(stmt, 0);
    else if (error)
        *error = sqlite3_errmsg(db_);
    sqlite3_finalize(stmt);
    return n;
}

std::string UtcTimestamp() {
    using namespace std::chrono;
    // One reading of the clock feeds both parts, so the seconds and the milliseconds belong to the
    // same instant.
    auto now = system_clock::now();
    std::time_t seconds = system_clock::to_time_t(now);
    auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 5 print as 2025-06. The fixed widths
    // make the texts sort by time.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, int(millis));
    return text;
}

}  // namespace pofo_server
