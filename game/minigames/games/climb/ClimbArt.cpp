/*
 * Paints the sky, a repeating tile of clouds with a balloon, and two platform looks. Each painter
 * works in the units of its own design box, with y growing downwards. The grassy and the icy
 * platform share Slab and differ in colours and topping. The macros at the end tie each painter to
 * a public drawing function, a name and a box size.
 */
#include "game/minigames/games/climb/ClimbArt.h"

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
    FillDownward(c, area, {{0.f, Color::Hex(0x3A6FD8)}, {0.6f, Color::Hex(0x8FC8FF)}, {1.f, Color::Hex(0xFFD8B0)}});
}

void Clouds(Canvas& c, const Material&, Vec2 area) {
    // A fixed seed gives the same clouds at each paint; a varying one would make them jump on a
    // redraw.
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 7; ++i) {
        // One cloud per 160-unit band. The last lies at y 1040 to 1080 and reaches less than 40
        // below that, so none is cut at the tile's 1200 edge.
        const Vec2 at{u(rng) * (area.x - 160) + 40, 80 + i * 160.f + u(rng) * 40};
        const float s = 0.5f + u(rng) * 0.6f;
        Path cloud;
        // The puffs join into one path with a single fill, so the 85% opaque white does not build
        // up where they overlap.
        cloud.Append(Path::Circle(at, 34 * s));
        cloud.Append(Path::Circle({at.x + 40 * s, at.y - 14 * s}, 42 * s));
        cloud.Append(Path::Circle({at.x + 82 * s, at.y}, 30 * s));
        cloud.Append(Path::RoundedRect({at.x - 20 * s, at.y, 128 * s, 32 * s}, 16 * s));
        c.Fill(cloud, Paint::Linear({0, at.y - 56 * s}, {0, at.y + 32 * s}, palette::White.WithAlpha(0.85f), Color::Hex(0xDDEBFF, 0.85f)));
    }
    // A hot-air balloon.
    const Vec2 b{470, 560};
    // Ropes come first so that the basket and the envelope cover their ends.
    c.Stroke(Path().MoveTo({b.x - 20, b.y + 40}).LineTo({b.x - 10, b.y + 78}), 2.f, Color::Hex(0x6E4420));
    c.Stroke(Path().MoveTo({b.x + 20, b.y + 40}).LineTo({b.x + 10, b.y + 78}), 2.f, Color::Hex(0x6E4420));
    c.Fill(Path::RoundedRect({b.x - 14, b.y + 76, 28, 20}, 4), Color::Hex(0xA0683A));
    const Path env = Path::Ellipse(b, {44, 50});
    c.Fill(env, Paint::Linear({b.x - 44, 0}, {b.x + 44, 0}, {{0.f, Color::Hex(0xFF5C93)}, {0.5f, Color::Hex(0xFFD23A)}, {1.f, Color::Hex(0xFF5C93)}}));
    Gloss(c, {b.x - 16, b.y - 24}, {12, 8}, -30.f, 0.5f);
}

void Slab(Canvas& c, Color top, Color bottom, Color edge, bool grass) {
    const Path slab = Path::RoundedRect({4, 8, 132, 28}, 14);
    c.Shadow(slab, Color{0, 0, 0, 0.25f}, 4.f, {0, 4});
    c.Fill(slab, Paint::Linear({0, 8}, {0, 36}, top, bottom));
    c.Stroke(slab, 4.f, edge);
    if (grass) {
        Path tuft;
        tuft.MoveTo({6, 16});
        // Each blade spans 12 units from y 16 to y 16. Its control point at y 2 only pulls the
        // curve, which peaks at y 9.
        for (float x = 6; x < 134; x += 12) tuft.QuadTo({x + 6, 2}, {x + 12, 16});
        tuft.LineTo({134, 20}).LineTo({6, 20}).Close();
        c.Fill(tuft, Paint::Linear({0, 2}, {0, 20}, Color::Hex(0x9BEA5A), Color::Hex(0x4DB33A)));
    } else {
        c.Fill(Path::RoundedRect({14, 12, 112, 6}, 3), palette::White.WithAlpha(0.6f));
        for (float x = 24; x < 130; x += 26) c.Fill(Sparkle({x, 26}, 4), palette::White.WithAlpha(0.8f));
    }
}

void Green(Canvas& c, const Material&, Vec2) { Slab(c, Color::Hex(0xB07A48), Color::Hex(0x7A4E2A), Color::Hex(0x4A2E14), true); }
void Blue(Canvas& c, const Material&, Vec2) { Slab(c, Color::Hex(0xB8EEFF), Color::Hex(0x4FB0E8), Color::Hex(0x1F5F98), false); }

}  // namespace

POFO_MINIGAME_DRAWING(ClimbSky, "climb/sky", 600.f, 1040.f, Sky)
POFO_MINIGAME_DRAWING(ClimbClouds, "climb/clouds", 600.f, 1200.f, Clouds)
POFO_MINIGAME_DRAWING(ClimbGreen, "climb/green", 140.f, 40.f, Green)
POFO_MINIGAME_DRAWING(ClimbBlue, "climb/blue", 140.f, 40.f, Blue)

}  // namespace pofo::art
