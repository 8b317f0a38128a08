#pragma once
// pofo-server's settings file (`--config FILE`): one `key = value` per line, `#` comments,
// keys named like the long flags without their dashes (port, host, data, country,
// defaults, quiet = yes|no). Flags given after `--config` win over the file.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo_server {

struct ConfigLine {
    int number = 0;
    std::vector<std::string> flag;  // the same setting as command-line words, e.g. {"--port", "80"}
};

// The file's settings in order; false with `error` naming the file and line on a bad line
// or an unreadable file.
bool ReadConfigFile(const std::filesystem::path& file, std::vector<ConfigLine>& out, std::string& error);

}  // namespace pofo_server
