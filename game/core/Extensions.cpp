/*
 * Runs callbacks later as routines started on an owner component, and converts numbers and
 * measures text without consulting the locale. The delayed helpers hand their action to a small
 * coroutine that waits once and then calls it. Utf16Length and Truncate both walk UTF-8 text
 * through Measure, so they agree on how long a character is.
 */
#include "game/core/Extensions.h"

#include <charconv>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace pofo {
namespace {

// The action is taken by value so that it lives in the coroutine while it is suspended.
engine::Routine AfterSeconds(engine::Component* owner, float seconds, std::function<void()> action) {
    co_await engine::Wait::Seconds(seconds);
    // Checked after the wait: an owner that is inactive by then drops the action without a retry.
    if (owner->gameObject().activeInHierarchy()) action();
}

engine::Routine AfterFrame(std::function<void()> action) {
    co_await engine::Wait::NextFrame();
    action();
}

engine::Routine AtEndOfFrame(std::function<void()> action) {
    co_await engine::Wait::EndOfFrame();
    action();
}

// Bytes of the UTF-8 sequence starting with lead byte `c`, and its UTF-16 units.
void Measure(unsigned char c, int& bytes, int& units) {
    // The top bits of the lead byte give the length: 0xC3 >> 5 is 6, so "ñ" is two bytes.
    // Four-byte characters lie above U+FFFF and take a surrogate pair, hence two units.
    if (c < 0x80) bytes = 1, units = 1;
    else if ((c >> 5) == 6) bytes = 2, units = 1;
    else if ((c >> 4) == 14) bytes = 3, units = 1;
    else if ((c >> 3) == 30) bytes = 4, units = 2;
    else bytes = 1, units = 1;  // stray byte: counted as one replacement character
}

}  // namespace

void Extensions::DelayedAction(engine::Component* owner, float seconds, std::function<void()> action) {
    engine::StartRoutine(owner, AfterSeconds(owner, seconds, std::move(action)));
}

void Extensions::ExecuteInNextFrame(engine::Component* owner, std::function<void()> action) {
    engine::StartRoutine(owner, AfterFrame(std::move(action)));
}

void Extensions::ExecuteInEndOfFrame(engine::Component* owner, std::function<void()> action) {
    engine::StartRoutine(owner, AtEndOfFrame(std::move(action)));
}

std::string Extensions::ParseToString(float value) {
    // Handled first because to_chars would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string s(buf, end);
    size_t e = s.find('e');
    if (e != std::string::npos) s[e] = 'E';
    return s;
}

std::optional<float> Extensions::ParseFloat(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
    // from_chars takes a leading minus but not a plus.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The parse must reach the end, so "1.5x" is refused, as is a number outside the float range.
    if (ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

std::optional<int> Extensions::ToInt(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Parsing stops at a decimal point, so "12.5" gives nullopt, not 12.
    if (t.empty() || ec != std::errc() || p != t.data() + t.size()) return std::nullopt;
    return v;
}

int Extensions::Utf16Length(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        int bytes, units;
        Measure((unsigned char)text[i], bytes, units);
        i += bytes;
        n += units;
    }
    return n;
}

std::string Extensions::Truncate(std::string_view text, int maxLength) {
    int n = 0;
    size_t i = 0;
    while (i < text.size()) {
        int bytes, units;
        Measure((unsigned char)text[i], bytes, units);
        // Stops before a character that does not fit whole: "ab" plus an emoji cut to 3 keeps only
        // "ab". A negative limit gives an empty string.
        if (n + units > maxLength) break;
        n += units;
        i = std::min(text.size(), i + size_t(bytes));
    }
    return std::string(text.substr(0, i));
}

}  // namespace pofo
