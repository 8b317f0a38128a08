#pragma once
// The debug-console command registry. The in-game console, headless scripts and tests all
// run the same commands: a line is split on blanks, the first word names the command.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Console {
public:
    using Args = std::vector<std::string>;
    // Returns the command's output (empty for none). Throw ConsoleError for bad usage.
    using Handler = std::function<std::string(const Args& args)>;

    struct Result {
        bool ok = false;
        std::string output;  // the output, or the error message when !ok
    };

    static void Register(std::string name, std::string usage, Handler handler);
    static void Unregister(const std::string& name);
    static Result Run(std::string_view line);
    static bool Has(const std::string& name);
    // "name usage" lines, sorted, for the console's help.
    static std::vector<std::string> Help();

    static Args Split(std::string_view line);
};

struct ConsoleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Helpers for handlers: parse or throw ConsoleError with a clear message.
int ParseIntArg(const std::string& text);
float ParseFloatArg(const std::string& text);
// Fixed-point text with `decimals` digits, e.g. FormatFixed(0.5f, 4) == "0.5000".
std::string FormatFixed(float value, int decimals);

}  // namespace engine
