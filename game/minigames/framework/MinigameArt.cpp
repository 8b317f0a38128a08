/*
 * Paints the framework's pictures from paths and gradients. Each painter works in fixed
 * coordinates that match the size given where its drawing is defined, so changing that size means
 * changing the painter too. The exception is the bonus wash, which scales with its area and takes
 * its tint from the material. The accessor functions wrap the painters in static drawings, built
 * on first use and shared by every caller.
 */
#include "game/minigames/framework/MinigameArt.h"

#include <cmath>
#include <utility>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

void FillDownward(Canvas& canvas, Vec2 area, std::vector<engine::GradientStop> stops) {
    canvas.Fill(Path::Rect({0.f, 0.f, area.x, area.y}), Paint::Linear({0.f, 0.f}, {0.f, area.y}, std::move(stops)));
}

namespace {

void Pause(Canvas& c, const Material&, Vec2) {
    // Both bars share one look and the same 20 to 108 span for the shading, equal to their own top
    // and bottom (20 + 88). They cover x 26 to 52 and 76 to 102, which leaves them symmetric about
    // the centre, 64.
    const IconLook look{palette::White, Color::Hex(0xDDE8FF), palette::Ink, 6.f, 0.25f};
    IconShape(c, Path::RoundedRect({26.f, 20.f, 26.f, 88.f}, 9.f), 20.f, 108.f, look);
    IconShape(c, Path::RoundedRect({76.f, 20.f, 26.f, 88.f}, 9.f), 20.f, 108.f, look);
}

void Mascot(Canvas& c, const Material& m, Vec2 area) {
    // Pofo on a soft spotlight, cheering the player on.
    c.Fill(Path::Circle({256.f, 270.f}, 236.f), Paint::Radial({256.f, 250.f}, 236.f, Color::Hex(0xFFE9A8), Color::Hex(0xFFE9A8, 0.f)));
    // Five sparkles stand 1.2566 radians (72 degrees) apart, a full turn in five steps, on an
    // ellipse wider than it is tall. The first, at 0.4 radians, lands near (449, 324).
    for (int i = 0; i < 5; ++i) {
        float a = float(i) * 1.2566f + 0.4f;
        c.Fill(Sparkle({256.f + std::cos(a) * 210.f, 250.f + std::sin(a) * 190.f}, 18.f), palette::White.WithAlpha(0.9f));
    }
    const engine::Drawing& pofo = PofoWhole();
    // The translation comes before the scale, so its offset is in canvas units. Pofo then fills
    // 400 x 400 from (56, 50) and is centred on (256, 250), the middle of the spotlight's glow.
    // Restore keeps this transform from leaking into later drawing.
    c.Save();
    c.Translate({56.f, 50.f});
    c.Scale(400.f / kPofoDesign, 400.f / kPofoDesign);
    pofo.draw(c, m, {kPofoDesign, kPofoDesign});
    c.Restore();
    (void)area;
}

void Ring(Canvas& c, const Material&, Vec2) {
    c.Shadow(Path::Circle({128.f, 132.f}, 112.f), Color{0.18f, 0.1f, 0.3f, 0.3f}, 10.f, {0.f, 8.f});
    c.Fill(Path::Circle({128.f, 128.f}, 112.f), Paint::Linear({0.f, 16.f}, {0.f, 240.f}, Color::Hex(0xFF9A6B), Color::Hex(0xFF5C5C)));
    c.Fill(Path::Circle({128.f, 128.f}, 86.f), Paint::Linear({0.f, 42.f}, {0.f, 214.f}, palette::Cream, Color::Hex(0xFFE6CF)));
    c.Stroke(Path::Circle({128.f, 128.f}, 112.f), 8.f, palette::Ink);
    c.Stroke(Path::Circle({128.f, 128.f}, 86.f), 5.f, Shade(Color::Hex(0xFF5C5C), -0.3f));
    // Twelve ticks, 0.5236 radians (30 degrees) apart. With y pointing down, (sin, -cos) starts at
    // the top and goes clockwise: i = 3 gives (1, 0), a tick from (222, 128) to (232, 128). The
    // radii 94 to 104 keep the ticks inside the coloured band between 86 and 112.
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 0.5236f;
        Vec2 d{std::sin(a), -std::cos(a)};
        c.Stroke(Path().MoveTo({128.f + d.x * 94.f, 128.f + d.y * 94.f}).LineTo({128.f + d.x * 104.f, 128.f + d.y * 104.f}),
                 5.f, palette::White.WithAlpha(0.85f));
    }
    Gloss(c, {92.f, 56.f}, {34.f, 14.f}, -30.f, 0.6f);
}

void Wash(Canvas& c, const Material& m, Vec2 area) {
    // Colour along the edges, clear in the middle: the game stays readable.
    Color tint = m.GetColor(kUiColor, Color::Hex(0xFFB23A));
    Vec2 center{area.x * 0.5f, area.y * 0.5f};
    // The radii are shares of the area, so the clear middle follows its shape. The middle of a
    // side edge lies at 0.5 / 0.78 = 0.64 of the gradient, about 0.19 alpha; the middle of the top
    // at 0.5 / 0.62 = 0.81, about 0.45; the corners pass 1 and get the full 0.75.
    Vec2 radii{area.x * 0.78f, area.y * 0.62f};
    c.Fill(Path::Rect({0.f, 0.f, area.x, area.y}),
           Paint::Radial(center, radii, {{0.f, tint.WithAlpha(0.f)}, {0.55f, tint.WithAlpha(0.05f)}, {1.f, tint.WithAlpha(0.75f)}}));
}

void Pad(Canvas& c, const Material&, Vec2) {
    Path body;
    body.MoveTo({30.f, 52.f}).CubicTo({34.f, 36.f}, {50.f, 34.f}, {64.f, 40.f}).CubicTo({78.f, 34.f}, {94.f, 36.f}, {98.f, 52.f});
    body.CubicTo({106.f, 80.f}, {112.f, 100.f}, {98.f, 104.f}).CubicTo({88.f, 107.f}, {82.f, 92.f}, {74.f, 84.f});
    body.LineTo({54.f, 84.f}).CubicTo({46.f, 92.f}, {40.f, 107.f}, {30.f, 104.f}).CubicTo({16.f, 100.f}, {22.f, 80.f}, {30.f, 52.f}).Close();
    IconShape(c, body, 36.f, 106.f, {Color::Hex(0xB79CFF), Color::Hex(0x7A55E0), palette::Ink, 6.f, 0.25f});
    // The two bars cross at (49, 60), their common centre, and form the plus of the direction pad.
    c.Fill(Path::RoundedRect({38.f, 56.f, 22.f, 8.f}, 3.f), palette::White);
    c.Fill(Path::RoundedRect({45.f, 49.f, 8.f, 22.f}, 3.f), palette::White);
    c.Fill(Path::Circle({82.f, 54.f}, 6.f), Color::Hex(0xFF6B8B));
    c.Fill(Path::Circle({92.f, 64.f}, 6.f), Color::Hex(0xFFD84A));
    Gloss(c, {48.f, 44.f}, {14.f, 5.f}, -10.f, 0.6f);
}

void Bubble(Canvas& c, const Material&, Vec2) {
    const Vec2 o{128.f, 128.f};
    // The gradient's centre sits up and left of the circle's, which makes the bubble look lit from
    // there. The upper left rim is about 91 units from it, offset 0.7 and 0.18 alpha; the lower
    // right rim is about 149 away, past the radius of 130, and gets the full 0.55.
    c.Fill(Path::Circle(o, 120.f), Paint::Radial({112.f, 104.f}, {130.f, 130.f},
                                                 {{0.f, Color::Hex(0x9FE8FF, 0.05f)}, {0.7f, Color::Hex(0x6FCBFF, 0.18f)},
                                                  {1.f, Color::Hex(0x3FA2FF, 0.55f)}}));
    c.Stroke(Path::Circle(o, 118.f), 5.f, Color::Hex(0xBFF0FF, 0.85f));
    Gloss(c, {86.f, 66.f}, {40.f, 16.f}, -35.f, 0.7f);
    c.Fill(Sparkle({186.f, 72.f}, 12.f), palette::White.WithAlpha(0.9f));
}

void ShieldGlyph(Canvas& c, const Material&, Vec2) {
    Path shield;
    shield.MoveTo({64.f, 10.f}).LineTo({112.f, 28.f}).CubicTo({112.f, 78.f}, {92.f, 104.f}, {64.f, 120.f});
    shield.CubicTo({36.f, 104.f}, {16.f, 78.f}, {16.f, 28.f}).Close();
    IconShape(c, shield, 10.f, 120.f, {Color::Hex(0x7FDBFF), Color::Hex(0x2F7BEA), Color::Hex(0x1B3F8F)});
    // A smaller copy of the outline, also symmetric about x = 64, painted on top so that the
    // darker shield remains as a border.
    Path inner;
    inner.MoveTo({64.f, 26.f}).LineTo({96.f, 38.f}).CubicTo({96.f, 74.f}, {82.f, 92.f}, {64.f, 104.f});
    inner.CubicTo({46.f, 92.f}, {32.f, 74.f}, {32.f, 38.f}).Close();
    c.Fill(inner, Paint::Linear({0.f, 26.f}, {0.f, 104.f}, Color::Hex(0xE6F8FF), Color::Hex(0x8FD0FF)));
    c.Fill(Path::Star({64.f, 64.f}, 20.f, 9.f, 5, 0.f, 0.3f), Color::Hex(0xFFD34A));
    Gloss(c, {48.f, 40.f}, {14.f, 6.f}, -30.f, 0.6f);
}

}  // namespace

POFO_MINIGAME_DRAWING(ShieldBubble, "minigame/shieldBubble", 256.f, 256.f, Bubble)

POFO_MINIGAME_DRAWING(ShieldIcon, "minigame/shieldIcon", 128.f, 128.f, ShieldGlyph)

POFO_MINIGAME_DRAWING(ArcadeIcon, "minigame/arcade", 128.f, 128.f, Pad)

POFO_MINIGAME_DRAWING(PauseIcon, "minigame/pause", 128.f, 128.f, Pause)

POFO_MINIGAME_DRAWING(MinigameMascot, "minigame/mascot", 512.f, 512.f, Mascot)

POFO_MINIGAME_DRAWING(CountdownRing, "minigame/countdown", 256.f, 256.f, Ring)

const engine::Drawing& BonusWash() {
    // Written out instead of using the macro because this drawing has to declare the colour input
    // that Wash reads.
    static const engine::Drawing d{"minigame/bonus", {0.f, 0.f}, Wash, std::vector<engine::DrawingInput>{{std::string(kUiColor)}}};
    return d;
}

}  // namespace pofo::art
