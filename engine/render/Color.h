#pragma once
// Colours with straight (not premultiplied) alpha, channels 0..1.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// 0..1 to 0..255, rounded.
inline std::uint8_t UnitToByte(float v) {
    return static_cast<std::uint8_t>((v <= 0.f ? 0.f : v >= 1.f ? 1.f : v) * 255.f + 0.5f);
}

struct Color8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color8&) const = default;
};

struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    // 0xRRGGBB with full opacity.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.f) {
        return {((rgb >> 16) & 0xFF) / 255.f, ((rgb >> 8) & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    Color8 ToBytes() const;
    static Color FromBytes(Color8 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
};

namespace colors {
inline constexpr Color White{1.f, 1.f, 1.f, 1.f};
inline constexpr Color Black{0.f, 0.f, 0.f, 1.f};
inline constexpr Color Clear{0.f, 0.f, 0.f, 0.f};
}  // namespace colors

Color Lerp(const Color& a, const Color& b, float t);
// Moves towards white (t > 0) or black (t < 0) by |t|.
Color Lighten(const Color& c, float t);
float Luminance(const Color& c);

struct Hsv {
    float h = 0.f;  // turns, 0..1
    float s = 0.f;
    float v = 0.f;
};
Hsv ToHsv(const Color& c);
Color FromHsv(const Hsv& hsv, float alpha = 1.f);
// Rotates the hue by `turns` (1 = a full circle), keeping saturation and value.
Color ShiftHue(const Color& c, float turns);
Color Desaturate(const Color& c, float amount);

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name as rich text knows them ("red", "orange").
// Names are case-insensitive. Anything else is nullopt.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine
