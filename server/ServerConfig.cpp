/*
 * Turns a file of key = value lines into command-line flags, each kept with its line number.
 * Reading stops at the first bad line, with an error naming file and line; settings before it stay
 * in the output.
 */
#include "server/ServerConfig.h"

#include <fstream>

namespace pofo_server {
namespace {

std::string Trim(const std::string& s) {
    // Stripping the CR lets files with CRLF line ends read the same.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool ReadConfigFile(const std::filesystem::path& file, std::vector<ConfigLine>& out, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read config file " + file.string();
        return false;
    }
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = file.string() + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        // Only the first '=' splits, so "data = a=b" gives the value "a=b".
        size_t eq = line.find('=');
        if (eq == std::string::npos) return fail("expected key = value");
        std::string key = Trim(line.substr(0, eq)), value = Trim(line.substr(eq + 1));
        ConfigLine setting{number, {}};
        if (key == "quiet") {
            // Only yes or true produces a flag; no and false leave it empty, and the line adds
            // nothing to the output.
            if (value == "yes" || value == "true") setting.flag = {"--quiet"};
            else if (value != "no" && value != "false") return fail("quiet wants yes or no, got " + value);
        } else if (key == "port" || key == "host" || key == "data" || key == "country" || key == "defaults") {
            setting.flag = {"--" + key, value};
        } else {
            return fail("unknown setting '" + key + "'");
        }
        if (!setting.flag.empty()) out.push_back(std::move(setting));
    }
    return true;
}

}  // namespace pofo_server
