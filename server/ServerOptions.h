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
};

struct ParsedOptions {
    ServerOptions options;
    bool help = false;
    std::string error;  // non-empty: the command line was wrong
};

ParsedOptions ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace pofo_server
