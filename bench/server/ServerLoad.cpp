// Many clients posting events to an in-process pofo-server for a while, on the SQLite or the
// PostgreSQL store (a private server started for the run); checks that every acknowledged
// event is in the store exactly once.
//   pofo_bench_server_load [sqlite|postgres] [CLIENTS=50] [SECONDS=30]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "server/BackendServer.h"
#include "server/EventStore.h"
#include "tests/server/LoadRun.h"
#include "tests/server/TempPostgres.h"

int main(int argc, char** argv) {
    const std::string kind = argc > 1 ? argv[1] : "sqlite";
    const int clients = argc > 2 ? std::atoi(argv[2]) : 50;
    const double seconds = argc > 3 ? std::atof(argv[3]) : 30;
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "pofo-load-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;

    pofo_server::ServerOptions options;
    options.port = 0;
    options.dataDir = pattern;
    options.quiet = true;
    // Declared outside the server's block so that the database outlives the server and can be
    // opened again for the count.
    std::unique_ptr<testpg::TempPostgres> pg;
    if (kind == "postgres") {
        pg = std::make_unique<testpg::TempPostgres>();
        std::string why;
        bool installed = false;
        if (!pg->Start(&why, &installed)) {
            std::fprintf(stderr, "cannot start PostgreSQL: %s\n", why.c_str());
            return 2;
        }
        options.eventStore = "postgres";
        options.postgres = pg->Conninfo();
    }
    loadrun::Result r;
    {
        pofo_server::BackendServer server(options);
        std::string error;
        if (!server.Open(&error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        server.Start();
        // The result is kept outside this block; leaving it destroys the server before the store
        // is counted.
        r = loadrun::Run(server.Port(), clients, seconds);
    }
    std::string error;
    // Opens the store anew through its own connection, so the count comes from what was stored,
    // not from the server's state.
    auto store = pg ? pofo_server::EventStore::OpenPostgres(pg->Conninfo(), &error)
                    : pofo_server::EventStore::OpenSqlite(options.dataDir / "events.sqlite", &error);
    // -1 stands for a store that would not open; it can't equal the acknowledged count, so the run
    // fails.
    int64_t stored = store ? store->Count(&error) : -1;
    // `lost` is acknowledged minus stored and may be negative: 1000 acknowledged and 1003 stored
    // print -3, which fails the run just as a loss does.
    std::printf("store=%s clients=%d seconds=%.1f acknowledged=%lld failed=%lld duplicate_ids=%lld stored=%lld "
                "lost=%lld events_per_second=%.0f\n",
                kind.c_str(), clients, r.seconds, (long long)r.acknowledged, (long long)r.failed,
                (long long)r.duplicateIds, (long long)stored, (long long)(r.acknowledged - stored),
                double(r.acknowledged) / r.seconds);
    // Closes the store before its directory is deleted.
    store.reset();
    fs::remove_all(pattern);
    // Success needs all three: equal counts, no failed request and no duplicate id. Equal counts
    // alone could hide one lost event behind one stored twice.
    return stored == r.acknowledged && r.failed == 0 && r.duplicateIds == 0 ? 0 : 1;
}
