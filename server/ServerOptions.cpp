/*
 * Turns the command line into a ParsedOptions and holds the help text. ParseOptions hands the
 * words to ParseInto, which walks them left to right and overwrites the defaults already in the
 * result, so the last setting of a flag wins. A settings file met on the way is read into the same
 * kind of words and run through ParseInto again at that point. Chat flags are passed on to
 * ParseChatOption. The first bad word stops the walk with its message in `error`, and the check
 * that spans two flags waits until all words are applied.
 */
#include "server/ServerOptions.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "server/CountryReplies.h"
#include "server/ServerConfig.h"

namespace pofo_server {

// ChatUsage() is spliced in as a std::string between two blocks of literals, so the text before it
// must end with a newline. The defaults quoted here are plain text, not read from ServerOptions; a
// changed default has to be changed in both places.
std::string Usage() {
    return "usage: pofo-server [--config FILE] [--port N] [--data DIR] [--host ADDR]\n"
           "                   [--country CC] [--defaults DIR] [--tls-cert FILE --tls-key FILE]\n"
           "                   [--max-per-client N] [--request-seconds S] [--idle-seconds S]\n"
           "                   [--events sqlite|postgres] [--postgres CONNINFO] [--quiet] [--help]\n"
           "\n"
           "The game's local back end: analytics (POST /Interact/<event>), the game-data and\n"
           "redeem-code files, the four country services (/geo/1 .. /geo/4) and the probe\n"
           "(/probe).\n"
           "\n"
           "  --config FILE   read settings from FILE (key = value lines, # comments; keys\n"
           "                  as the flags below without dashes, quiet = yes|no); flags\n"
           "                  after it win\n"
           "  --port N        port to listen on (default 8787; 0 picks a free one)\n"
           "  --data DIR      data folder (default ./pofo-server-data): events in\n"
           "                  DIR/events.sqlite, files served from DIR/www/\n"
           "  --host ADDR     address to bind (default 127.0.0.1)\n"
           "  --country CC    country code the country services answer (default ES)\n"
           "  --defaults DIR  files that seed an empty DIR/www/ (default: the installed\n"
           "                  share/pofo/www-default, else the project's server/www-default)\n"
           "  --tls-cert FILE, --tls-key FILE\n"
           "                  serve https with this PEM certificate chain and key\n"
           "  --max-per-client N\n"
           "                  connections one client address may hold (default 64)\n"
           "  --request-seconds S\n"
           "                  time a request's head and body have to arrive (default 10)\n"
           "  --idle-seconds S\n"
           "                  an idle connection is closed after this (default 5)\n"
           "  --events KIND   event store: sqlite (default, DIR/events.sqlite) or postgres\n"
           "  --postgres CONNINFO\n"
           "                  libpq connection string for --events postgres (default: the\n"
           "                  PG* environment variables); keep passwords in PGPASSFILE\n"
           + ChatUsage() +
           "  --quiet         no log line per request\n"
           "  --help          this text\n"
           "\n"
           "Prints \"listening on HOST:PORT\" once ready; stops on SIGINT or SIGTERM.\n";
}

namespace {

// Applies `args` on top of what `out` holds; a config file's lines go through here too.
bool ParseInto(const std::vector<std::string>& args, ParsedOptions& out, bool allowConfig) {
    // Returns false so a check can report and leave in one `return fail(...)`. Settings applied
    // before the bad word stay in `out.options`, so a caller has to look at `error` before using
    // them.
    auto fail = [&](std::string why) {
        out.error = std::move(why);
        return false;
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
        // Lines from a settings file arrive with `allowConfig` false, so a `config` key inside one
        // drops through to the unknown-option error. That keeps files from including each other,
        // or themselves, without end.
        if (arg == "--config" && allowConfig) {
            if (i + 1 >= args.size()) return fail("--config needs a file");
            std::vector<ConfigLine> lines;
            if (!ReadConfigFile(args[++i], lines, out.error)) return false;
            for (const ConfigLine& line : lines) {
                if (!ParseInto(line.flag, out, false)) {
                    // `args[i]` is the file name by now, because the read above advanced `i`. The
                    // inner call's message gets the file and line in front, e.g. `my.conf:3:
                    // unknown option --prot`.
                    out.error = args[i] + ":" + std::to_string(line.number) + ": " + out.error;
                    return false;
                }
            }
            continue;
        }
        // The chat parser needs the flag and its value together, so it is asked only when a next
        // word exists. It returns true for a flag it knows even if the value is bad; the value is
        // then used up and `chatError` tells the two cases apart. On false `i` has not moved and
        // the server's own flags are tried.
        if (i + 1 < args.size()) {
            std::string chatError;
            if (ParseChatOption(arg, args[i + 1], &out.options.chat, &chatError)) {
                ++i;
                if (!chatError.empty()) return fail(chatError);
                continue;
            }
        }
        static const char* valued[] = {"--port", "--data", "--host", "--country", "--defaults", "--tls-cert",
                                       "--tls-key", "--max-per-client", "--request-seconds", "--idle-seconds",
                                       "--events", "--postgres"};
        // The name is checked before the value, so a mistyped last flag is reported as unknown
        // rather than as lacking a value. A new flag that takes a value needs an entry in `valued`
        // as well as a branch below.
        if (std::find(std::begin(valued), std::end(valued), arg) == std::end(valued)) return fail("unknown option " + arg);
        if (i + 1 >= args.size()) return fail(arg + " needs a value");
        const std::string& value = args[++i];
        // Reads a whole value as seconds above 0 and up to 3600. `5s` fails because parsing stops
        // before the `s`, and `!(v > 0)` also turns away NaN, which `v <= 0` would let through.
        // The target is written only on success.
        auto seconds = [&](double& out) {
            double v = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
            if (ec != std::errc() || end != value.data() + value.size() || !(v > 0) || v > 3600) return false;
            out = v;
            return true;
        };
        if (arg == "--port") {
            int port = -1;
            // from_chars reports empty text and overflow through `ec`, and `end` shows whether
            // trailing characters were left. So `80x` fails on `end`, 70000 on the range and
            // 99999999999 on `ec`. Port 0 is allowed and means any free port.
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
        } else if (arg == "--tls-cert" || arg == "--tls-key") {
            if (value.empty()) return fail(arg + " wants a file");
            (arg == "--tls-cert" ? out.options.tlsCert : out.options.tlsKey) = value;
        } else if (arg == "--max-per-client") {
            int n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            if (ec != std::errc() || end != value.data() + value.size() || n < 1 || n > 100000)
                return fail("--max-per-client wants a number from 1 to 100000, got " + value);
            out.options.maxPerClient = n;
        } else if (arg == "--request-seconds") {
            if (!seconds(out.options.requestSeconds)) return fail("--request-seconds wants seconds above 0, got " + value);
        } else if (arg == "--idle-seconds") {
            if (!seconds(out.options.idleSeconds)) return fail("--idle-seconds wants seconds above 0, got " + value);
        } else if (arg == "--events") {
            if (value != "sqlite" && value != "postgres") return fail("--events wants sqlite or postgres, got " + value);
            out.options.eventStore = value;
        } else if (arg == "--postgres") {
            out.options.postgres = value;
        } else {
            // Only --defaults can get here, since the list above let no other unhandled name
            // through. A flag added to that list without its own branch would silently set the
            // defaults folder.
            out.options.defaultsDir = value;
        }
    }
    return true;
}

}  // namespace

// The certificate and key are compared after everything is merged, so one may come from the
// settings file and the other from a flag. --help does not end the walk: `help` and `error` can
// both be set when a bad word follows it.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions out;
    if (!ParseInto(args, out, true)) return out;
    if (out.options.tlsCert.empty() != out.options.tlsKey.empty()) out.error = "--tls-cert and --tls-key go together";
    return out;
}

}  // namespace pofo_server
