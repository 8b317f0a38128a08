/*
 * Converts colours between straight-alpha floats, bytes, HSV and text, and derives tints from
 * them. ShiftHue goes through ToHsv and FromHsv, Lighten and Desaturate through Lerp, and all
 * three hand back the input's alpha. ParseColor reads hex digits or searches the name table. The
 * functions share no mutable state.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Returns -1 for a character that is no hex digit, which ParseColor takes as a reason to reject
// the whole text.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The names rich text commonly accepts.
constexpr std::array<NamedColor, 23> kNamed{{
    {"aqua", 0x00FFFF},   {"black", 0x000000},     {"blue", 0x0000FF},      {"brown", 0xA52A2A},
    {"cyan", 0x00FFFF},   {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF},   {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},
    {"magenta", 0xFF00FF}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xFFA500}, {"purple", 0x800080},    {"red", 0xFF0000},       {"silver", 0xC0C0C0},
    {"teal", 0x008080},   {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
}};

}  // namespace

Color8 Color::ToBytes() const { return {UnitToByte(r), UnitToByte(g), UnitToByte(b), UnitToByte(a)}; }

Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Lighten(const Color& c, float t) {
    Color target = t >= 0.f ? colors::White : colors::Black;
    // White and Black both have alpha 1, so this blend also pulls alpha towards 1 and the input's
    // must be put back. Lerp does not clamp, so |t| above 1 overshoots.
    Color out = Lerp(c, target, std::abs(t));
    out.a = c.a;
    return out;
}

float Luminance(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

Hsv ToHsv(const Color& c) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    Hsv out{0.f, mx > 0.f ? d / mx : 0.f, mx};
    // Greys have no hue; returning here with hue 0 also avoids dividing by zero below.
    if (d <= 0.f) return out;
    float h;
    // Here h counts sixths of a turn, with red at 0, green at 2 and blue at 4. For (1, 0, 0.5) it
    // is -0.5, then -0.083 after the division, which wraps to 0.917.
    if (mx == c.r) h = (c.g - c.b) / d;
    else if (mx == c.g) h = 2.f + (c.b - c.r) / d;
    else h = 4.f + (c.r - c.g) / d;
    h /= 6.f;
    out.h = h < 0.f ? h + 1.f : h;
    return out;
}

Color FromHsv(const Hsv& hsv, float alpha) {
    // Wraps any number of turns into one circle: 1.25 and -0.75 both become 0.25.
    float h = hsv.h - std::floor(hsv.h);
    float s = std::clamp(hsv.s, 0.f, 1.f), v = std::clamp(hsv.v, 0.f, 1.f);
    float h6 = h * 6.f;
    // A tiny negative hue can round to exactly 1 when wrapped, making h6 equal to 6; the remainder
    // brings that back to sector 0.
    int sector = static_cast<int>(h6) % 6;
    float f = h6 - std::floor(h6);
    float p = v * (1.f - s), q = v * (1.f - s * f), t = v * (1.f - s * (1.f - f));
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

Color ShiftHue(const Color& c, float turns) {
    Hsv hsv = ToHsv(c);
    hsv.h += turns;
    return FromHsv(hsv, c.a);
}

Color Desaturate(const Color& c, float amount) {
    float l = Luminance(c);
    return Lerp(c, Color{l, l, l, c.a}, std::clamp(amount, 0.f, 1.f));
}

std::optional<Color> ParseColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        std::string_view hex = text.substr(1);
        std::array<int, 8> digits{};
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (std::size_t i = 0; i < hex.size(); ++i) {
            digits[i] = HexDigit(hex[i]);
            if (digits[i] < 0) return std::nullopt;
        }
        if (hex.size() == 3) {
            // Repeats each digit, since d * 16 + d is d * 17: F gives 255 and 8 gives 136.
            return Color::Rgb(digits[0] * 17, digits[1] * 17, digits[2] * 17);
        }
        auto byte = [&](int i) { return digits[2 * i] * 16 + digits[2 * i + 1]; };
        return Color::Rgb(byte(0), byte(1), byte(2), hex.size() == 8 ? byte(3) : 255);
    }
    std::string lower(text);
    // The cast matters because tolower is undefined for the negative values a signed char can
    // hold.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (const NamedColor& named : kNamed) {
        if (named.name == lower) return Color::Hex(named.rgb);
    }
    return std::nullopt;
}

}  // namespace engine
