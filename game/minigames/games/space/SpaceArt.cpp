/*
 * Draws the space game's pictures as vector shapes: sky, fence, rock, saucer and dome. Each is a
 * function that paints from back to front on a canvas, and the lines at the end tie it to a public
 * name, a key and a size. Apart from the sky's gradient and stars, the shapes use fixed
 * coordinates made for that size, so the two must change together.
 */
#include "game/minigames/games/space/SpaceArt.h"

#include <random>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

void Sky(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x050818)}, {0.5f, Color::Hex(0x121A44)}, {1.f, Color::Hex(0x0A0C26)}});
    const std::pair<Vec2, Color> nebulae[] = {{{120, 300}, Color::Hex(0xC04BFF)}, {{480, 620}, Color::Hex(0x2FD8E0)},
                                              {{220, 860}, Color::Hex(0xFF4F9A)}};
    for (auto& [at, color] : nebulae)
        c.Fill(Path::Circle(at, 260), Paint::Radial(at, 260, color.WithAlpha(0.28f), color.WithAlpha(0.f)));
    // The fixed seed gives the same stars at each drawing. The sparkles draw from the same
    // sequence, so changing the number of stars moves them too.
    std::mt19937 rng(2);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 140; ++i)
        c.Fill(Path::Circle({u(rng) * area.x, u(rng) * area.y}, 0.8f + u(rng) * 2.f), palette::White.WithAlpha(0.3f + 0.6f * u(rng)));
    for (int i = 0; i < 7; ++i) c.Fill(Sparkle({u(rng) * area.x, u(rng) * area.y}, 6.f + u(rng) * 7.f), palette::White.WithAlpha(0.9f));
    // A banded planet.
    const Vec2 p{470, 230};
    c.Fill(Path::Circle(p, 120), Paint::Radial(p, 120, Color::Hex(0xFFB86B, 0.3f), Color::Hex(0xFFB86B, 0.f)));
    const Path planet = Path::Circle(p, 82);
    c.Fill(planet, Paint::Linear({p.x - 82, p.y - 82}, {p.x + 82, p.y + 82}, Color::Hex(0xFFD59A), Color::Hex(0xC0602E)));
    // The bands reach 120 to each side, past the planet's radius of 82, so the clip cuts them to
    // its outline. It has to be popped again, or later shapes would be cut too.
    c.PushClip(planet);
    for (int i = 0; i < 4; ++i)
        c.Fill(Path::Ellipse({p.x, p.y - 40 + i * 28.f}, {120, 7}), Color::Hex(0x8A3A1C, 0.35f));
    c.PopClip();
    Gloss(c, {p.x - 30, p.y - 36}, {28, 14}, -30.f, 0.4f);
}

// The strips run from x -8 to 612, past both ends of the 600 wide picture, so their side edges
// fall outside it.
void Fence(Canvas& c, const Material&, Vec2) {
    c.Fill(Path::Rect({-8, 0, 620, 60}), Paint::Linear({0, 0}, {0, 60}, Color::Hex(0x2A0F4A), Color::Hex(0xFF4FD8, 0.f)));
    c.Fill(Path::Rect({-8, 0, 620, 10}), Paint::Linear({0, 0}, {0, 10}, palette::White, Color::Hex(0xFF7BE6)));
    Path zig;
    zig.MoveTo({-8, 14});
    // The line switches height every 30 units: x 0 gives y 14, 30 gives 26, 60 gives 14 again.
    for (float x = 0; x <= 612; x += 30) zig.LineTo({x, (int(x / 30) % 2) ? 26.f : 14.f});
    c.Stroke(zig, 3.f, Color::Hex(0xFFB0F2, 0.8f));
}

void Rock(Canvas& c, const Material&, Vec2) {
    Path rock = RoundedPolygon({{60, 6}, {100, 22}, {114, 62}, {96, 104}, {54, 114}, {16, 96}, {6, 54}, {22, 18}}, 14);
    c.Shadow(rock, Color::Hex(0x000000, 0.4f), 8.f, {0, 6});
    c.Fill(rock, Paint::Linear({20, 10}, {100, 110}, Color::Hex(0xB7A89A), Color::Hex(0x5E5048)));
    c.Stroke(rock, 5.f, Color::Hex(0x35291F));
    const std::pair<Vec2, float> craters[] = {{{44, 44}, 13}, {{80, 72}, 16}, {{40, 86}, 8}, {{84, 34}, 7}};
    for (auto& [at, r] : craters) {
        c.Fill(Path::Circle(at, r), Color::Hex(0x4A3C33, 0.7f));
        // The lighter disc has 0.75 of the radius and is shifted by 0.2 of it, so a dark crescent
        // stays on one side and the crater looks deep.
        c.Fill(Path::Circle({at.x + r * 0.2f, at.y + r * 0.2f}, r * 0.75f), Color::Hex(0x7E6E62, 0.8f));
    }
    Gloss(c, {48, 24}, {20, 8}, -20.f, 0.35f);
}

void Saucer(Canvas& c, const Material&, Vec2) {
    const Path disc = Path::Ellipse({80, 34}, {76, 24});
    c.Shadow(disc, Color::Hex(0x2FD8E0, 0.6f), 5.f, {0, 3});
    c.Fill(disc, Paint::Linear({0, 10}, {0, 58}, Color::Hex(0xE8EEF8), Color::Hex(0x7A86A8)));
    c.Stroke(disc, 4.f, Color::Hex(0x2A3050));
    c.Fill(Path::Ellipse({80, 26}, {60, 8}), Color::Hex(0xFFFFFF, 0.45f));
    // Lamps at x 32, 56, 80, 104 and 128, even around the disc's centre at 80. Cyan and yellow
    // take turns, starting with cyan, and each has a soft glow on top.
    for (int i = 0; i < 5; ++i) {
        const Vec2 at{32.f + i * 24.f, 40.f};
        c.Fill(Path::Circle(at, 6), i % 2 ? Color::Hex(0xFFE45C) : Color::Hex(0x5CF0FF));
        c.Fill(Path::Circle(at, 11), Paint::Radial(at, 11, Color::Hex(0xFFFFFF, 0.4f), Color::Hex(0xFFFFFF, 0.f)));
    }
}

void Dome(Canvas& c, const Material&, Vec2) {
    Path dome;
    dome.MoveTo({4, 96}).CubicTo({4, 30}, {30, 4}, {60, 4}).CubicTo({90, 4}, {116, 30}, {116, 96}).Close();
    // The low alpha, 0.28 falling to 0.12, keeps whatever is behind the dome visible.
    c.Fill(dome, Paint::Linear({0, 4}, {0, 96}, Color::Hex(0xBFF4FF, 0.28f), Color::Hex(0x7FD6FF, 0.12f)));
    c.Stroke(dome, 4.f, Color::Hex(0xE8FBFF, 0.7f));
    Gloss(c, {36, 30}, {16, 10}, -35.f, 0.8f);
}

}  // namespace

POFO_MINIGAME_DRAWING(SpaceSky, "space/sky", 600.f, 1040.f, Sky)
POFO_MINIGAME_DRAWING(SpaceFence, "space/fence", 600.f, 60.f, Fence)
POFO_MINIGAME_DRAWING(SpaceRockArt, "space/rock", 120.f, 120.f, Rock)
POFO_MINIGAME_DRAWING(SpaceSaucer, "space/saucer", 160.f, 70.f, Saucer)
POFO_MINIGAME_DRAWING(SpaceDome, "space/dome", 120.f, 100.f, Dome)

}  // namespace pofo::art
