#pragma once
// Durable analytics log: one SQLite file in WAL mode, one row per accepted event, written with
// a prepared statement. Safe to call from the server's worker threads.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pofo_server {

class EventStore {
public:
    // Opens or creates the file and the table `events`; nullptr with `error` on failure.
    static std::unique_ptr<EventStore> Open(const std::filesystem::path& file, std::string* error);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // The new row's id, or -1 with `error`. The row is on disk when this returns.
    int64_t Add(std::string_view receivedAt, std::string_view event, std::string_view playerId,
                std::string_view body, std::string* error);

private:
    EventStore() = default;

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

// Current UTC time as 2025-06-15T10:00:00.123Z.
std::string UtcTimestamp();

}  // namespace pofo_server
