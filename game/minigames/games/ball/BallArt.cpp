/*
 * Paints the backdrop, the floor tile and the obstacle blocks as vector shapes, layered from back
 * to front. Each painter gets a canvas and its design size, with y growing downward. The macros at
 * the end tie the painters to named drawings of fixed size, and one block painter serves both
 * heights.
 */
#include "game/minigames/games/ball/BallArt.h"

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
    FillDownward(c, area,
                 {{0.f, Color::Hex(0x2A1B5E)},
                  {0.35f, Color::Hex(0x5A2D8C)},
                  {0.6f, Color::Hex(0xC0508F)},
                  {0.8f, Color::Hex(0xFF8A6B)},
                  {1.f, Color::Hex(0xFFC27A)}});
    // A fixed seed keeps the stars in the same places whenever the sky is drawn again.
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 70; ++i) {
        const Vec2 p{u(rng) * area.x, u(rng) * area.y * 0.55f};
        c.Fill(Path::Circle(p, 1.2f + u(rng) * 2.2f), palette::White.WithAlpha(0.3f + 0.6f * u(rng)));
    }
    for (int i = 0; i < 5; ++i) c.Fill(Sparkle({u(rng) * area.x, u(rng) * area.y * 0.45f}, 7.f + u(rng) * 6.f), palette::White.WithAlpha(0.85f));
    // A ringed planet.
    const Vec2 at{150, 300};
    c.Fill(Path::Circle(at, 120), Paint::Radial(at, 120, Color::Hex(0xFFB8E0, 0.35f), Color::Hex(0xFFB8E0, 0.f)));
    c.Save();
    c.Translate(at);
    c.Rotate(-18.f);
    // The whole ring goes down before the planet, whose disc then hides its middle. Half of the
    // ring is stroked again afterwards under the same shift and tilt, so it seems to pass in
    // front.
    c.Stroke(Path::Ellipse({0, 0}, {118, 30}), 9.f, Color::Hex(0xFFE3F4, 0.5f));
    c.Restore();
    c.Fill(Path::Circle(at, 70), Paint::Linear({0, at.y - 70}, {0, at.y + 70}, Color::Hex(0xFFD0E8), Color::Hex(0xB455A8)));
    Gloss(c, {at.x - 24, at.y - 30}, {24, 12}, -30.f, 0.5f);
    c.Save();
    c.Translate(at);
    c.Rotate(-18.f);
    Path front;
    front.ArcTo({0, 0}, {118, 30}, 0.f, 180.f);
    c.Stroke(front, 9.f, Color::Hex(0xFFE3F4, 0.75f));
    c.Restore();
    // Far mesas above the floor's band.
    const float base = area.y * 0.8f;
    // With the 1040-high design the base is at 832 and the tallest mesa reaches up to 657. The
    // outline runs 10 past both sides so that no edge shows.
    Path mesas;
    mesas.MoveTo({-10, area.y}).LineTo({-10, base - 60}).LineTo({90, base - 70}).LineTo({110, base - 130})
        .LineTo({230, base - 135}).LineTo({250, base - 60}).LineTo({380, base - 50}).LineTo({400, base - 170})
        .LineTo({520, base - 175}).LineTo({540, base - 70}).LineTo({area.x + 10, base - 65}).LineTo({area.x + 10, area.y})
        .Close();
    c.Fill(mesas, Paint::Linear({0, base - 180}, {0, base}, Color::Hex(0x9A4A86), Color::Hex(0x5A2464)));
}

// Stripes and studs repeat every 75 units, and 600 is eight of those steps, so tiles laid 600
// apart carry the pattern on unbroken. The shapes also run past the tile's sides, which keeps
// their ends out of sight.
void Track(Canvas& c, const Material&, Vec2) {
    const engine::RectF body{-8, 16, 620, 300};
    c.Fill(Path::Rect(body), Paint::Linear({0, 16}, {0, 300}, Color::Hex(0x4A2A7A), Color::Hex(0x24124A)));
    c.PushClip(Path::Rect(body));
    for (float x = -100; x < 720; x += 75)
        c.Fill(Path::Polygon({{x, 300}, {x + 36, 300}, {x + 136, 24}, {x + 100, 24}}), Color::Hex(0x6A3FA8, 0.35f));
    // Studs along the band.
    for (float x = 37.5f; x < 604; x += 75) {
        c.Fill(Path::Circle({x, 80}, 9), Color::Hex(0x2A1650));
        c.Fill(Path::Circle({x, 78}, 6), Color::Hex(0xB890FF, 0.7f));
    }
    // The clip has to go before the running edge is drawn: it starts at y = 16 and would cut off
    // the top of an edge that starts at 0.
    c.PopClip();
    // The glowing running edge.
    c.Fill(Path::Rect({-8, 0, 620, 24}), Paint::Linear({0, 0}, {0, 24}, Color::Hex(0x9CF6FF), Color::Hex(0x3FB8E8)));
    c.Fill(Path::Rect({-8, 2, 620, 5}), palette::White.WithAlpha(0.7f));
    c.Fill(Path::Rect({-8, 24, 620, 8}), Color::Hex(0x1A0C38, 0.6f));
}

// Stripe spacing and corner radius are fixed instead of scaled, so a taller block gets more
// stripes, not stretched ones: three at a height of 120, six at 240. The 4-unit inset leaves room
// for the outer half of the 6-unit outline.
void Block(Canvas& c, const Material&, Vec2 area) {
    const engine::RectF r{4, 4, area.x - 8, area.y - 8};
    const Path shape = Path::RoundedRect(r, 14);
    c.Fill(shape, Paint::Linear({0, r.y}, {0, r.Bottom()}, Color::Hex(0xFF7AC8), Color::Hex(0xC02E86)));
    c.PushClip(shape);
    for (float y = r.y + 22; y < r.Bottom(); y += 36)
        c.Fill(Path::Polygon({{r.x, y}, {r.Right(), y - 18}, {r.Right(), y - 6}, {r.x, y + 12}}), Color::Hex(0xFFFFFF, 0.14f));
    c.PopClip();
    c.Stroke(shape, 6.f, Color::Hex(0x6E1454));
    c.Fill(Path::RoundedRect({r.x + 10, r.y + 8, 12, r.h - 16}, 6), palette::White.WithAlpha(0.35f));
    Gloss(c, {r.x + r.w * 0.55f, r.y + 16}, {r.w * 0.25f, 7}, 0.f, 0.55f);
}

}  // namespace

POFO_MINIGAME_DRAWING(BallSky, "ball/sky", 600.f, 1040.f, Sky)
POFO_MINIGAME_DRAWING(BallTrack, "ball/track", 604.f, 300.f, Track)
POFO_MINIGAME_DRAWING(BallBlockShort, "ball/block-short", 90.f, 120.f, Block)
POFO_MINIGAME_DRAWING(BallBlockTall, "ball/block-tall", 90.f, 240.f, Block)

}  // namespace pofo::art
