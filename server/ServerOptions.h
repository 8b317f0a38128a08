#pragma once
// Command line of pofo-server.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/InstallDirs.h"
#include "server/chat/ChatOptions.h"

namespace pofo_server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8787;  // 0: any free port
    std::filesystem::path dataDir = "pofo-server-data";
    // Where an empty DIR/www/ is seeded from: the installed share/pofo/www-default beside
    // the program, else the project's server/www-default.
    std::filesystem::path defaultsDir = engine::ShippedDir("www-default", POFO_SERVER_DEFAULTS_DIR);
    std::string country = "ES";  // what the local country services answer
    bool quiet = false;          // no per-request log lines
    ChatOptions chat;            // chat and voice-model addresses

    // TLS: both PEM files, or neither for plain HTTP.
    std::string tlsCert, tlsKey;
    int maxPerClient = 64;       // connections one client address may hold at once
    double requestSeconds = 10;  // a request's head and body must arrive within this
    double idleSeconds = 5;      // an idle connection is closed after this

    // Where accepted events go: "sqlite" (DIR/events.sqlite) or "postgres" (libpq).
    std::string eventStore = "sqlite";
    // libpq connection string for "postgres", e.g. "host=/run/postgresql dbname=pofo";
    // empty: libpq's own PG* environment variables. Passwords belong in PGPASSFILE.
    std::string postgres;
};


struct ParsedOptions {
    ServerOptions options;
    bool help = false;
    std::string error;  // non-empty: the command line was wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace pofo_server
