/*
 * Keeps one process-wide table of named commands and runs text lines against it. Run splits the
 * line, looks up the first word and hands the remaining words to the handler. Standard exceptions
 * from a handler become a failed Result. The table has no lock, so calls from several threads need
 * outside ordering.
 */
#include "engine/automation/Console.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Entry {
    std::string usage;
    Console::Handler handler;
};

// Built on first use, so commands can be registered during static initialization. Registering an
// existing name replaces its entry.
std::map<std::string, Entry>& Commands() {
    static std::map<std::string, Entry> commands;
    return commands;
}

}  // namespace

void Console::Register(std::string name, std::string usage, Handler handler) {
    Commands()[std::move(name)] = {std::move(usage), std::move(handler)};
}

void Console::Unregister(const std::string& name) { Commands().erase(name); }
bool Console::Has(const std::string& name) { return Commands().count(name) > 0; }

std::vector<std::string> Console::Help() {
    std::vector<std::string> out;
    for (auto& [name, e] : Commands()) out.push_back(e.usage.empty() ? name : name + " " + e.usage);
    return out;
}

// Runs of blanks give no empty arguments, and quotes are not special.
Console::Args Console::Split(std::string_view line) {
    Args args;
    std::string cur;
    bool in = false;
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (in) args.push_back(std::move(cur)), cur.clear(), in = false;
        } else {
            cur.push_back(c);
            in = true;
        }
    }
    if (in) args.push_back(std::move(cur));
    return args;
}

Console::Result Console::Run(std::string_view line) {
    Args args = Split(line);
    if (args.empty()) return {false, "empty command"};
    auto it = Commands().find(args[0]);
    if (it == Commands().end()) return {false, "unknown console command '" + args[0] + "'"};
    // Copied because the erase below shifts the arguments, and the error messages still need the
    // name.
    std::string name = args[0];
    args.erase(args.begin());
    // ConsoleError is caught first, as it is also a std::exception: bad usage gets the usage text,
    // while other failures are logged.
    try {
        return {true, it->second.handler(args)};
    } catch (const ConsoleError& e) {
        return {false, name + ": " + e.what() + (it->second.usage.empty() ? "" : " (usage: " + name + " " + it->second.usage + ")")};
    } catch (const std::exception& e) {
        Log::Error("Console command '" + name + "' failed: " + e.what());
        return {false, name + ": " + e.what()};
    }
}

int ParseIntArg(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "12x", "+5" and an empty string are refused, as is a
    // value too large for int.
    if (ec != std::errc() || p != text.data() + text.size()) throw ConsoleError("'" + text + "' is not an integer");
    return v;
}

float ParseFloatArg(const std::string& text) {
    float v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size()) throw ConsoleError("'" + text + "' is not a number");
    return v;
}

std::string FormatFixed(float value, int decimals) {
    // The largest float takes 39 digits and a sign, so up to 22 decimals fit; longer text is cut.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, double(value));
    return buf;
}

}  // namespace engine
