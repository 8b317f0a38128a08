// The PostgreSQL event store: one libpq connection per store, used by one thread at a time,
// reconnected when the server went away. Several back-end processes may share the database;
// ids come from the table's identity column, so they never collide.
#include <libpq-fe.h>

#include <mutex>

#include "server/EventStore.h"

namespace pofo_server {
namespace {

constexpr const char* kSchema =
    "SET client_min_messages = warning;"
    // The lock keeps processes starting together from racing on the same CREATE.
    "SELECT pg_advisory_xact_lock(7316029);"
    "CREATE TABLE IF NOT EXISTS events("
    "id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY, received_at TEXT NOT NULL, event TEXT NOT NULL, "
    "player_id TEXT NOT NULL, body TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS events_player ON events(player_id);";
constexpr const char* kInsert =
    "INSERT INTO events(received_at, event, player_id, body) VALUES($1, $2, $3, $4) RETURNING id";

std::string lastError(PGconn* db) {
    std::string text = db ? PQerrorMessage(db) : "out of memory";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

class PostgresEventStore final : public EventStore {
public:
    ~PostgresEventStore() override {
        if (db_) PQfinish(db_);
    }

    bool Connect(std::string* error) {
        if (db_) PQfinish(db_);
        db_ = PQconnectdb(conninfo_.c_str());
        if (PQstatus(db_) != CONNECTION_OK) {
            if (error) *error = "cannot connect to PostgreSQL: " + lastError(db_);
            return false;
        }
        PGresult* setup = PQexec(db_, (std::string("BEGIN;") + kSchema + "COMMIT;").c_str());
        bool ok = PQresultStatus(setup) == PGRES_COMMAND_OK;
        if (!ok && error) *error = "cannot create the events table: " + lastError(db_);
        PQclear(setup);
        if (!ok) return false;
        PGresult* prepared = PQprepare(db_, "insert_event", kInsert, 4, nullptr);
        ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        if (!ok && error) *error = "cannot prepare the insert: " + lastError(db_);
        PQclear(prepared);
        return ok;
    }

    int64_t Add(std::string_view receivedAt, std::string_view event, std::string_view playerId, std::string_view body,
                std::string* error) override {
        std::lock_guard lock(mutex_);
        const std::string values[] = {std::string(receivedAt), std::string(event), std::string(playerId),
                                      std::string(body)};
        const char* params[4] = {values[0].c_str(), values[1].c_str(), values[2].c_str(), values[3].c_str()};
        // A connection that broke since the last event is made again first. A failed insert is
        // not retried: it may have committed before the answer was lost.
        if (PQstatus(db_) != CONNECTION_OK && !Connect(error)) return -1;
        PGresult* res = PQexecPrepared(db_, "insert_event", 4, params, nullptr, nullptr, 0);
        if (PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) == 1) {
            int64_t id = std::stoll(PQgetvalue(res, 0, 0));
            PQclear(res);
            return id;
        }
        PQclear(res);
        if (error) *error = "insert event: " + lastError(db_);
        return -1;
    }

    int64_t Count(std::string* error) override {
        std::lock_guard lock(mutex_);
        PGresult* res = PQexec(db_, "SELECT count(*) FROM events");
        int64_t n = -1;
        if (PQresultStatus(res) == PGRES_TUPLES_OK) n = std::stoll(PQgetvalue(res, 0, 0));
        else if (error) *error = lastError(db_);
        PQclear(res);
        return n;
    }

    std::string Describe() const override {
        std::string where = PQdb(db_) ? PQdb(db_) : "?";
        return "PostgreSQL database " + where + " on " + (PQhost(db_) ? PQhost(db_) : "?");
    }

    std::string conninfo_;
    PGconn* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace

std::unique_ptr<EventStore> EventStore::OpenPostgres(const std::string& conninfo, std::string* error) {
    auto store = std::make_unique<PostgresEventStore>();
    store->conninfo_ = conninfo;
    if (!store->Connect(error)) return nullptr;
    return store;
}

}  // namespace pofo_server
