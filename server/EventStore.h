#pragma once
// Durable analytics log: one row per accepted event. SQLite (one file in WAL mode) is the
// embedded default; PostgreSQL lets several back-end processes share one database. Both are
// safe to call from the server's connection threads, and a row is durable once Add returns.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace pofo_server {

struct ServerOptions;

class EventStore {
public:
    // The store `options` choose; nullptr with `error` on failure.
    static std::unique_ptr<EventStore> Open(const ServerOptions& options, std::string* error);
    // DIR/events.sqlite style file: created with the table `events` when missing.
    static std::unique_ptr<EventStore> OpenSqlite(const std::filesystem::path& file, std::string* error);
    // libpq connection string (empty: the PG* environment variables).
    static std::unique_ptr<EventStore> OpenPostgres(const std::string& conninfo, std::string* error);

    virtual ~EventStore() = default;
    // The new row's id, or -1 with `error`.
    virtual int64_t Add(std::string_view receivedAt, std::string_view event, std::string_view playerId,
                        std::string_view body, std::string* error) = 0;
    // Rows stored, or -1 with `error` (tools and tests).
    virtual int64_t Count(std::string* error) = 0;
    // Names the store in log lines (never a password).
    virtual std::string Describe() const = 0;
};

// Current UTC time as 2025-06-15T10:00:00.123Z.
std::string UtcTimestamp();

}  // namespace pofo_server
