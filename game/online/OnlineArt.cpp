#include "game/online/OnlineArt.h"

#include <cmath>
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
    Path mouth = Path::Ellipse({86.f, 56.f}, {9.f, 38.f});
    c.Fill(mouth, Paint::Linear({0.f, 18.f}, {0.f, 94.f}, Color::Hex(0xFFE0B8), Color::Hex(0xFF9A5C)));
    c.Stroke(mouth, 5.f, kOutline);
    c.Fill(Path::RoundedRect({6.f, 44.f, 12.f, 26.f}, 5.f), Color::Hex(0xFFF1E0));
    Gloss(c, {38.f, 42.f}, {12.f, 5.f}, -25.f, 0.8f);
}

void Gift(Canvas& c, const Material&, Vec2) {
    IconLook box{Color::Hex(0x8FE39A), Color::Hex(0x34B24C), kOutline, 6.f, 0.25f};
    Path body = Path::RoundedRect({22.f, 56.f, 84.f, 58.f}, 8.f);
    IconShape(c, body, 56.f, 114.f, box);
    Path lid = Path::RoundedRect({14.f, 40.f, 100.f, 24.f}, 8.f);
    IconShape(c, lid, 40.f, 64.f, {Color::Hex(0xA8F0B0), Color::Hex(0x4CC760), kOutline, 6.f, 0.f});
    const Color ribbon = Color::Hex(0xFF5C93);
    c.Fill(Path::Rect({56.f, 40.f, 16.f, 74.f}), ribbon);
    c.Stroke(Path::Rect({56.f, 40.f, 16.f, 74.f}), 4.f, kOutline);
    // The bow: two loops over the lid.
    for (float side : {-1.f, 1.f}) {
        Path loop = Path::Ellipse({64.f + side * 17.f, 28.f}, {17.f, 11.f}).Transformed(
            engine::Affine2::Translate({64.f + side * 17.f, 28.f}) * engine::Affine2::Rotate(side * 25.f) *
            engine::Affine2::Translate({-(64.f + side * 17.f), -28.f}));
        c.Fill(loop, Paint::Linear({0.f, 16.f}, {0.f, 40.f}, Color::Hex(0xFF9EC7), ribbon));
        c.Stroke(loop, 5.f, kOutline);
    }
    c.Fill(Path::Circle({64.f, 36.f}, 8.f), ribbon);
    c.Stroke(Path::Circle({64.f, 36.f}, 8.f), 4.f, kOutline);
    c.Fill(Sparkle({104.f, 24.f}, 10.f), palette::Gold);
}

void Globe(Canvas& c, const Material&, Vec2) {
    Path ball = Path::Circle({64.f, 64.f}, 50.f);
    IconShape(c, ball, 14.f, 114.f, {Color::Hex(0xA8E6FF), Color::Hex(0x3C9BE0), kOutline, 6.f, 0.25f});
    c.PushClip(ball);
    // Two soft continents.
    Path land = Path::Ellipse({46.f, 52.f}, {22.f, 16.f});
    land.Append(Path::Ellipse({84.f, 86.f}, {20.f, 14.f}));
    c.Fill(land, Paint::Linear({0.f, 30.f}, {0.f, 100.f}, Color::Hex(0x9BE58F), Color::Hex(0x4CB84C)));
    c.PopClip();
    const Color line = kOutline.WithAlpha(0.55f);
    c.Stroke(Path::Ellipse({64.f, 64.f}, {22.f, 50.f}), 4.f, line);
    c.Stroke(Path::Rect({14.f, 62.f, 100.f, 0.5f}), 4.f, line);
    Path north, south;
    north.ArcTo({64.f, 64.f}, {44.f, 44.f}, -150.f, -30.f);
    south.ArcTo({64.f, 64.f}, {44.f, 44.f}, 30.f, 150.f);
    c.Stroke(north.Transformed(engine::Affine2::Translate({0.f, 10.f})), 4.f, line);
    c.Stroke(south.Transformed(engine::Affine2::Translate({0.f, -10.f})), 4.f, line);
    c.Stroke(ball, 6.f, kOutline);
    Gloss(c, {44.f, 36.f}, {16.f, 9.f}, -35.f, 0.85f);
}

void Badge(Canvas& c, const Material&, Vec2) {
    Path dot = Path::Circle({64.f, 64.f}, 52.f);
    c.Shadow(dot, Color{0.2f, 0.05f, 0.15f, 0.35f}, 5.f, {0.f, 5.f});
    c.Fill(dot, palette::White);
    Path inner = Path::Circle({64.f, 64.f}, 42.f);
    c.Fill(inner, Paint::Linear({0.f, 22.f}, {0.f, 106.f}, Color::Hex(0xFF7A8A), Color::Hex(0xE5304F)));
    Gloss(c, {50.f, 42.f}, {14.f, 7.f}, -30.f, 0.7f);
}

void Dots(Canvas& c, const Material&, Vec2) {
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        float a = float(i) / kDots * 6.2831853f;
        Vec2 at{64.f + 46.f * std::sin(a), 64.f - 46.f * std::cos(a)};
        float t = 1.f - float(i) / kDots;
        c.Fill(Path::Circle(at, 7.f + 6.f * t), Color::Hex(0xFF7A45).WithAlpha(0.2f + 0.8f * t));
    }
}

}  // namespace

const engine::Drawing& NewsIcon() {
    static const engine::Drawing d{"NewsIcon", {128.f, 128.f}, Megaphone, kNoInputs};
    return d;
}
const engine::Drawing& GiftIcon() {
    static const engine::Drawing d{"GiftIcon", {128.f, 128.f}, Gift, kNoInputs};
    return d;
}
const engine::Drawing& GlobeIcon() {
    static const engine::Drawing d{"GlobeIcon", {128.f, 128.f}, Globe, kNoInputs};
    return d;
}
const engine::Drawing& BadgeDot() {
    static const engine::Drawing d{"BadgeDot", {128.f, 128.f}, Badge, kNoInputs};
    return d;
}
const engine::Drawing& Spinner() {
    static const engine::Drawing d{"Spinner", {128.f, 128.f}, Dots, kNoInputs};
    return d;
}

}  // namespace pofo::art
