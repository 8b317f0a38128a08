/*
 * Turns the accepted spellings of a key into the one canonical string that input state is keyed
 * by. The name is lower-cased and then tried in turn as a single letter or digit, an alias, a
 * named key and a function key; the first match wins, and a name that matches nothing yields an
 * empty string.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kAliases{{
    {"enter", "return"},       {"esc", "escape"},          {"`", "backquote"},
    {"grave", "backquote"},    {"arrow left", "left"},     {"arrow right", "right"},
    {"arrow up", "up"},        {"arrow down", "down"},     {"shift", "left shift"},
    {"ctrl", "left ctrl"},     {"alt", "left alt"},        {"del", "delete"},
    {"back", "backspace"},     {" ", "space"},
}};

// Alias targets and the names produced by the SDL translation must be spelled exactly like these
// entries, or queries will not find the key.
constexpr std::array<std::string_view, 22> kNamed{
    "left",       "right",       "up",        "down",       "space",     "return",
    "escape",     "backspace",   "tab",       "delete",     "backquote", "left shift",
    "right shift", "left ctrl",  "right ctrl", "left alt",  "right alt", "home",
    "end",        "page up",     "page down", "insert",
};

}  // namespace

std::string NormalizeKeyName(std::string_view name) {
    std::string lower;
    lower.reserve(name.size());
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold for non-ASCII bytes.
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    if (lower.size() == 1) {
        char c = lower[0];
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return lower;
    }
    for (auto [alias, canonical] : kAliases)
        if (lower == alias) return std::string(canonical);
    // Trim surrounding spaces only after the single-space alias had its chance.
    while (!lower.empty() && lower.front() == ' ') lower.erase(lower.begin());
    while (!lower.empty() && lower.back() == ' ') lower.pop_back();
    for (auto n : kNamed)
        if (lower == n) return lower;
    // Accepts "f1" to "f12"; "f0" and "f13" fall through to the empty result, and a lone "f" has
    // already returned as a letter.
    if (lower.size() >= 2 && lower[0] == 'f') {
        int n = 0;
        for (std::size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return "";
            n = n * 10 + (lower[i] - '0');
        }
        if (n >= 1 && n <= 12) return lower;
    }
    return "";
}

}  // namespace engine
