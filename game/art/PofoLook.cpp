/*
 * Turns a material's keywords and numbers into one set of colours that the body, eye and mouth
 * drawings share. LookOf picks the base colour and either takes fixed shades or has DeriveShades
 * work them out. BeginLook and EndLook must bracket a layer's drawing with the same look: for a
 * hologram they push and pop a canvas layer, and the filter recolours it on the way down.
 */
#include "game/art/PofoLook.h"

#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"

namespace pofo::art {

using engine::Color;

namespace {

constexpr Color kBase = Color::Hex(0x62C2F6);    // Pofo's own sky blue
constexpr Color kSickGreen = Color::Hex(0xB4CC78);

Color HologramFilter(const Color& c, Vec2 p) {
    // Dark parts stay a deep cyan so the face still reads through the glow.
    float lum = std::pow(engine::Luminance(c), 0.8f);
    Color out = engine::Lerp(Color::Hex(0x1670B8), Color::Hex(0xC8FFFF), lum);
    out.a = c.a * 0.8f;
    // Scanlines every 12 units, soft-edged.
    float phase = std::fmod(std::abs(p.y), 12.f) / 12.f;
    // A wave from 1 on a line to 0 between lines. With opaque paint, alpha is 0.8 at y = 0 and 0.8
    // * 0.55 = 0.44 at y = 6.
    float line = 0.5f + 0.5f * std::cos(phase * 6.2831853f);
    out.a *= 0.55f + 0.45f * line;
    return out;
}

}  // namespace

PofoLook LookOf(const engine::Material& m) {
    PofoLook look;
    look.gold = m.IsKeywordEnabled(kGoldSkin);
    look.black = m.IsKeywordEnabled(kBlackEffect);
    look.hologram = m.IsKeywordEnabled(kHologram);
    look.sick = std::clamp(1.f - m.GetFloat(kHealthyLevel, 1.f), 0.f, 1.f);

    // Gold wins when both keywords are on. Neither gold nor black takes the hue or the sick tint,
    // though look.sick is still set for the face.
    if (look.gold) {
        look.base = palette::Gold;
        look.light = palette::GoldLight;
        look.dark = palette::GoldDark;
        look.outline = palette::GoldEdge;
        look.cheek = Color::Hex(0xFF9A3C, 0.35f);
    } else if (look.black) {
        look.base = Color::Hex(0x302A3E);
        look.light = Color::Hex(0x6A5F86);
        look.dark = Color::Hex(0x16131E);
        look.outline = Color::Hex(0x09080D);
        look.cheek = Color::Hex(0xB0407A, 0.35f);
    } else {
        Color base = engine::ShiftHue(kBase, m.GetFloat(kPofoHue, 0.f));
        // Illness drains the colour towards a pale, sickly green.
        float ill = look.sick * look.sick * (3.f - 2.f * look.sick);
        // `ill` eases in and out: sick 0.25 gives about 0.16 and 0.5 gives 0.5, which mixes in
        // 0.375 of the green.
        base = engine::Lerp(base, kSickGreen, ill * 0.75f);
        base = engine::Desaturate(base, ill * 0.3f);
        look.base = base;
        DeriveShades(look);
        look.cheek = palette::Blush.WithAlpha(0.7f * (1.f - ill));
    }
    return look;
}

void DeriveShades(PofoLook& look) {
    const Color& base = look.base;
    look.light = Shade(engine::ShiftHue(base, -0.02f), 0.5f);
    look.dark = Shade(engine::ShiftHue(base, 0.04f), -0.28f);
    look.outline = Shade(engine::ShiftHue(base, 0.06f), -0.6f);
}

void BeginLook(engine::Canvas& canvas, const PofoLook& look) {
    if (look.hologram) canvas.PushLayer();
}

void EndLook(engine::Canvas& canvas, const PofoLook& look) {
    if (look.hologram) canvas.PopLayer(1.f, HologramFilter);
}

engine::Path PofoBodyPath() {
    engine::Path p;
    // Starts at the bottom and runs up the right side, over the top and down the left. Matching x
    // values add up to 512, which keeps the body symmetric.
    p.MoveTo({256.f, 462.f});
    p.CubicTo({372.f, 462.f}, {454.f, 432.f}, {455.f, 328.f});
    p.CubicTo({456.f, 188.f}, {374.f, 80.f}, {256.f, 80.f});
    p.CubicTo({138.f, 80.f}, {56.f, 188.f}, {57.f, 328.f});
    p.CubicTo({58.f, 432.f}, {140.f, 462.f}, {256.f, 462.f});
    p.Close();
    return p;
}

}  // namespace pofo::art
