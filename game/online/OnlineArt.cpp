/*
 * Paints two small icons, a megaphone and a round badge, out of filled and stroked shapes. Each
 * accessor builds its Drawing once, on the first call, from a name, a size and a paint function,
 * and returns the same object from then on. The paint functions work back to front, so the order
 * of calls decides what covers what. They ignore their last two arguments: coordinates are fixed
 * numbers in the design box.
 */
#include "game/online/OnlineArt.h"

#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr Color kOutline = Color::Hex(0x3A2A5C);
const std::vector<engine::DrawingInput> kNoInputs;

void Megaphone(Canvas& c, const Material&, Vec2) {
    // Sound waves first, so the horn's outline sits over their ends.
    for (int i = 0; i < 2; ++i) {
        float r = 14.f + i * 13.f;
        Path wave;
        wave.ArcTo({90.f, 56.f}, {r, r}, -42.f, 42.f);
        c.Stroke(wave, 7.f, kOutline);
    }
    Path handle = RoundedPolygon({{30.f, 72.f}, {48.f, 72.f}, {54.f, 106.f}, {36.f, 106.f}}, 5.f);
    IconShape(c, handle, 72.f, 106.f, {Color::Hex(0xB9C2E6), Color::Hex(0x8791C2), kOutline, 5.f, 0.2f});
    Path horn = RoundedPolygon({{8.f, 44.f}, {32.f, 44.f}, {86.f, 18.f}, {86.f, 94.f}, {32.f, 70.f}, {8.f, 70.f}}, 6.f);
    IconShape(c, horn, 18.f, 94.f, {Color::Hex(0xFFB36B), Color::Hex(0xFF6A4D), kOutline, 6.f, 0.25f});
    // The ellipse spans y 56 - 38 = 18 to 56 + 38 = 94, exactly the horn's wide edge at x 86, so
    // the two must change together.
    Path mouth = Path::Ellipse({86.f, 56.f}, {9.f, 38.f});
    c.Fill(mouth, Paint::Linear({0.f, 18.f}, {0.f, 94.f}, Color::Hex(0xFFE0B8), Color::Hex(0xFF9A5C)));
    c.Stroke(mouth, 5.f, kOutline);
    c.Fill(Path::RoundedRect({6.f, 44.f, 12.f, 26.f}, 5.f), Color::Hex(0xFFF1E0));
    Gloss(c, {38.f, 42.f}, {12.f, 5.f}, -25.f, 0.8f);
}

void Badge(Canvas& c, const Material&, Vec2) {
    Path dot = Path::Circle({64.f, 64.f}, 52.f);
    c.Shadow(dot, Color{0.2f, 0.05f, 0.15f, 0.35f}, 5.f, {0.f, 5.f});
    c.Fill(dot, palette::White);
    // Radius 42 inside 52 leaves a white rim 10 units wide.
    Path inner = Path::Circle({64.f, 64.f}, 42.f);
    c.Fill(inner, Paint::Linear({0.f, 22.f}, {0.f, 106.f}, Color::Hex(0xFF7A8A), Color::Hex(0xE5304F)));
    Gloss(c, {50.f, 42.f}, {14.f, 7.f}, -30.f, 0.7f);
}

}  // namespace

const engine::Drawing& NewsIcon() {
    static const engine::Drawing d{"NewsIcon", {128.f, 128.f}, Megaphone, kNoInputs};
    return d;
}
const engine::Drawing& BadgeDot() {
    static const engine::Drawing d{"BadgeDot", {128.f, 128.f}, Badge, kNoInputs};
    return d;
}

}  // namespace pofo::art
