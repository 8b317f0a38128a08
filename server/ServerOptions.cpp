#include "server/ServerOptions.h"

#include <charconv>

#include "server/CountryReplies.h"

namespace pofo_server {

std::string Usage() {
    return "usage: pofo-server [--port N] [--data DIR] [--host ADDR] [--country CC]\n"
           "                   [--defaults DIR] [--quiet] [--help]\n"
           "\n"
           "The game's local back end: analytics (POST /Interact/<event>), the game-data and\n"
           "redeem-code files, the four country services (/geo/1 .. /geo/4) and the probe\n"
           "(/probe).\n"
           "\n"
           "  --port N        port to listen on (default 8787; 0 picks a free one)\n"
           "  --data DIR      data folder (default ./pofo-server-data): events in\n"
           "                  DIR/events.sqlite, files served from DIR/www/\n"
           "  --host ADDR     address to bind (default 127.0.0.1)\n"
           "  --country CC    country code the country services answer (default ES)\n"
           "  --defaults DIR  files that seed an empty DIR/www/ (default: the project's\n"
           "                  server/www-default)\n"
           + ChatUsage() +
           "  --quiet         no log line per request\n"
           "  --help          this text\n"
           "\n"
           "Prints \"listening on HOST:PORT\" once ready; stops on SIGINT or SIGTERM.\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return out;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            continue;
        }
        if (arg == "--quiet") {
            out.options.quiet = true;
            continue;
        }
        if (i + 1 < args.size()) {
            std::string chatError;
            if (ParseChatOption(arg, args[i + 1], &out.options.chat, &chatError)) {
                ++i;
                if (!chatError.empty()) return fail(chatError);
                continue;
            }
        }
        if (arg != "--port" && arg != "--data" && arg != "--host" && arg != "--country" && arg != "--defaults")
            return fail("unknown option " + arg);
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        if (arg == "--port") {
            int port = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
                return fail("--port wants a number from 0 to 65535, got " + value);
            out.options.port = port;
        } else if (arg == "--data") {
            if (value.empty()) return fail("--data wants a folder");
            out.options.dataDir = value;
        } else if (arg == "--host") {
            if (value.empty()) return fail("--host wants an address");
            out.options.host = value;
        } else if (arg == "--country") {
            if (!IsCountryCode(value)) return fail("--country wants two upper-case letters, got " + value);
            out.options.country = value;
        } else {
            out.options.defaultsDir = value;
        }
    }
    return out;
}

}  // namespace pofo_server
