/*
 * Serves the saved key-value store to the console through a single command whose first argument
 * picks the action. The handler checks the argument count of an action before it touches the
 * store, throws ConsoleError on bad usage and otherwise returns the text to print. Setters and
 * delete return empty text and do not call Save themselves; that is left to `pref save`.
 */
#include "engine/app/PrefCommands.h"

#include <charconv>
#include <variant>

#include "engine/automation/Console.h"
#include "engine/store/Prefs.h"

namespace engine {
namespace {

std::string FloatText(float v) {
    char buf[32];
    // With no format given, to_chars writes the shortest text that reads back as the same float,
    // so 0.1f gives 0.1. It adds no terminator, hence the string is built from buf to end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, end);
}

std::string Pref(const Console::Args& a) {
    auto need = [&](size_t n) {
        if (a.size() != n) throw ConsoleError("wrong number of arguments");
    };
    if (a.empty()) throw ConsoleError("missing subcommand");
    const std::string& sub = a[0];
    if (sub == "get") {
        need(2);
        auto v = Prefs::store().Get(a[1]);
        // A missing key is an ordinary answer, not a ConsoleError.
        if (!v) return a[1] + " absent";
        if (auto* i = std::get_if<int32_t>(&*v)) return a[1] + "=" + std::to_string(*i);
        if (auto* f = std::get_if<float>(&*v)) return a[1] + "=" + FloatText(*f);
        return a[1] + "=" + std::get<std::string>(*v);
    }
    if (sub == "has") {
        need(2);
        return Prefs::HasKey(a[1]) ? "true" : "false";
    }
    if (sub == "set-int") {
        need(3);
        Prefs::SetInt(a[1], ParseIntArg(a[2]));
        return {};
    }
    if (sub == "set-float") {
        need(3);
        Prefs::SetFloat(a[1], ParseFloatArg(a[2]));
        return {};
    }
    if (sub == "set-string") {
        if (a.size() < 3) throw ConsoleError("wrong number of arguments");
        std::string value;
        // Words from index 2 on are joined by single blanks: `set-string k a b` stores "a b".
        for (size_t i = 2; i < a.size(); ++i) value += (i > 2 ? " " : "") + a[i];
        Prefs::SetString(a[1], value);
        return {};
    }
    if (sub == "delete") {
        need(2);
        Prefs::DeleteKey(a[1]);
        return {};
    }
    if (sub == "keys") {
        need(2);
        // One key per line, sorted; nothing when none starts with the prefix.
        std::string out;
        // rfind from position 0 can match only at the start of the key, so this is a prefix test;
        // an empty prefix matches every key.
        for (const std::string& key : Prefs::store().Keys())
            if (key.rfind(a[1], 0) == 0) out += (out.empty() ? "" : "\n") + key;
        return out;
    }
    if (sub == "save") {
        need(1);
        return Prefs::Save() ? "" : "save failed";
    }
    throw ConsoleError("unknown subcommand '" + sub + "'");
}

}  // namespace

void RegisterPrefCommands() {
    Console::Register("pref", "get|has|delete KEY | set-int|set-float|set-string KEY VALUE | keys PREFIX | save", Pref);
}

}  // namespace engine
