/*
 * Draws the backdrop, buildings, rail and props of a neon city scene. Each function paints back to
 * front on a canvas whose size is given in the registrations at the bottom, and mostly uses
 * coordinates fixed for that size, so a size changed there alone would leave shapes out of place.
 * Sky and Skyline seed their own generators with constants, so their random details repeat from
 * one drawing to the next.
 */
#include "game/minigames/games/cyber/CyberArt.h"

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

constexpr Color kCyan = Color::Hex(0x38F0FF);
constexpr Color kPink = Color::Hex(0xFF3FB4);

void Sky(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area,
                 {{0.f, Color::Hex(0x0B0624)},
                  {0.45f, Color::Hex(0x2A0E52)},
                  {0.62f, Color::Hex(0x7A1E78)},
                  {0.66f, Color::Hex(0x1A0A3A)},
                  {1.f, Color::Hex(0x090318)}});
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 60; ++i)
        c.Fill(Path::Circle({u(rng) * area.x, u(rng) * area.y * 0.45f}, 1.f + u(rng) * 1.8f), palette::White.WithAlpha(0.25f + 0.5f * u(rng)));
    // A striped neon sun sinking into the horizon.
    const Vec2 sun{300, 560};
    c.Fill(Path::Circle(sun, 230), Paint::Radial(sun, 230, Color::Hex(0xFF4FA8, 0.45f), Color::Hex(0xFF4FA8, 0.f)));
    // The disc reaches down to y = 710, so the clip at 680 cuts off its foot just above the
    // horizon at 686. It must be popped before the floor is drawn, or the floor would vanish.
    c.PushClip(Path::Rect({0, 0, area.x, 680}));
    Path disc = Path::Circle(sun, 150);
    c.Fill(disc, Paint::Linear({0, sun.y - 150}, {0, sun.y + 150}, Color::Hex(0xFFE66B), Color::Hex(0xFF3F8E)));
    // The bars share the sky's colour at its 0.45 stop and read as gaps, growing from 4 to 12
    // high; the sixth starts at y = 690 and falls outside the clip.
    for (int i = 0; i < 6; ++i) {
        const float y = sun.y + 10 + i * 24.f;
        c.Fill(Path::Rect({sun.x - 160, y, 320, 4.f + i * 2.f}), Color::Hex(0x2A0E52));
    }
    c.PopClip();
    // The grid floor in perspective under the horizon.
    const float horizon = 686;
    for (int i = -8; i <= 8; ++i)
        c.Stroke(Path().MoveTo({300 + i * 20.f, horizon}).LineTo({300 + i * 160.f, area.y}), 2.f, kPink.WithAlpha(0.45f));
    // Each step is larger than the last, which makes the rows seem to come nearer: t runs 0.05,
    // 0.12, 0.232, 0.411, 0.698 and stops before 1.157.
    for (float t = 0.05f; t < 1.f; t = t * 1.6f + 0.04f) {
        const float y = horizon + (area.y - horizon) * t;
        c.Stroke(Path().MoveTo({0, y}).LineTo({area.x, y}), 2.f, kPink.WithAlpha(0.25f + 0.4f * t));
    }
    c.Stroke(Path().MoveTo({0, horizon}).LineTo({area.x, horizon}), 3.f, kCyan.WithAlpha(0.8f));
}

void Skyline(Canvas& c, const Material&, Vec2) {
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    float x = -4;
    while (x < 600) {
        const float w = 50 + u(rng) * 60, h = 160 + u(rng) * 300;
        // At x = 560 and w = 70 the building is cut to 50 wide and ends at 610, ten past the 600
        // edge, so its right side stays out of view.
        const float wEnd = x + w > 600 ? 610 - x : w;  // the last one runs past the edge
        const engine::RectF r{x, 500 - h, wEnd, h};
        c.Fill(Path::Rect(r), Paint::Linear({0, r.y}, {0, 500}, Color::Hex(0x1F0E44), Color::Hex(0x0E0626)));
        c.Stroke(Path().MoveTo({r.x + 2, r.y}).LineTo({r.x + r.w - 2, r.y}), 3.f, (u(rng) < 0.5f ? kCyan : kPink).WithAlpha(0.8f));
        // Stopping 14 short of the right wall leaves more than 6 beside the last window, which is
        // 8 wide. About one window in three is lit.
        for (float wy = r.y + 20; wy < 480; wy += 30)
            for (float wx = r.x + 10; wx < r.x + r.w - 14; wx += 20)
                if (u(rng) < 0.35f) c.Fill(Path::Rect({wx, wy, 8, 12}), (u(rng) < 0.6f ? kCyan : kPink).WithAlpha(0.55f));
        x += w;
    }
}

// The bars start at -8 and end at 612, beyond both edges. The ticks repeat every 50, twelve steps
// in 600, so the pattern at the right edge matches the left.
void Rail(Canvas& c, const Material&, Vec2) {
    c.Fill(Path::Rect({-8, 8, 620, 24}), Paint::Linear({0, 8}, {0, 32}, kCyan.WithAlpha(0.0f), kCyan.WithAlpha(0.35f)));
    c.Fill(Path::Rect({-8, 16, 620, 8}), Paint::Linear({0, 16}, {0, 24}, palette::White, kCyan));
    for (float x = 0; x < 604; x += 50) c.Fill(Path::Rect({x, 26, 24, 4}), kPink.WithAlpha(0.8f));
}

void Drone(Canvas& c, const Material&, Vec2) {
    // Rotors, body, red eye and a laser fin.
    for (int side : {-1, 1}) {
        c.Stroke(Path().MoveTo({50 + side * 20.f, 34}).LineTo({50 + side * 36.f, 16}), 6.f, Color::Hex(0x3A3F5A));
        c.Fill(Path::Ellipse({50 + side * 36.f, 14}, {18, 5}), Color::Hex(0xBFC8E8, 0.8f));
    }
    const Path body = Path::Circle({50, 58}, 32);
    c.Shadow(body, kPink.WithAlpha(0.6f), 7.f);
    c.Fill(body, Paint::Linear({0, 26}, {0, 90}, Color::Hex(0x6A7394), Color::Hex(0x2A2F48)));
    c.Stroke(body, 5.f, Color::Hex(0x161A2C));
    c.Fill(Path::Circle({50, 58}, 15), Paint::Radial({50, 58}, 15, Color::Hex(0xFFD0D0), Color::Hex(0xFF2244)));
    c.Fill(Path::Circle({45, 53}, 4), palette::White.WithAlpha(0.9f));
    c.Stroke(Path().MoveTo({26, 80}).LineTo({74, 80}), 4.f, kPink);
    Gloss(c, {40, 40}, {12, 6}, -20.f, 0.45f);
}

// The outline mirrors around x = 60, so points move in pairs, such as 6 with 114 and 12 with 108.
void Visor(Canvas& c, const Material&, Vec2) {
    Path v;
    v.MoveTo({6, 14}).CubicTo({40, 2}, {80, 2}, {114, 14}).LineTo({108, 38}).CubicTo({80, 46}, {40, 46}, {12, 38}).Close();
    c.Shadow(v, kCyan.WithAlpha(0.8f), 8.f);
    c.Fill(v, Paint::Linear({0, 6}, {120, 44}, Color::Hex(0x2FE6FF, 0.92f), Color::Hex(0xB04BFF, 0.92f)));
    c.Stroke(v, 4.f, Color::Hex(0x15122E));
    c.Fill(Path::RoundedRect({22, 14, 40, 6}, 3), palette::White.WithAlpha(0.7f));
}

void Board(Canvas& c, const Material&, Vec2) {
    const Path deck = Path::RoundedRect({4, 6, 112, 18}, 9);
    // The glow is shifted down by 6 to fall under the deck, and is painted first so the deck
    // covers its middle.
    c.Shadow(deck, kCyan.WithAlpha(0.9f), 10.f, {0, 6});
    c.Fill(deck, Paint::Linear({0, 6}, {0, 24}, Color::Hex(0x4A4F78), Color::Hex(0x1C1F38)));
    c.Stroke(deck, 3.f, kCyan);
    c.Fill(Path::Ellipse({30, 30}, {14, 5}), kCyan.WithAlpha(0.8f));
    c.Fill(Path::Ellipse({90, 30}, {14, 5}), kCyan.WithAlpha(0.8f));
}

}  // namespace

POFO_MINIGAME_DRAWING(CyberSky, "cyber/sky", 600.f, 1040.f, Sky)
POFO_MINIGAME_DRAWING(CyberSkyline, "cyber/skyline", 600.f, 500.f, Skyline)
POFO_MINIGAME_DRAWING(CyberRail, "cyber/rail", 600.f, 40.f, Rail)
POFO_MINIGAME_DRAWING(CyberDrone, "cyber/drone", 100.f, 100.f, Drone)
POFO_MINIGAME_DRAWING(CyberVisor, "cyber/visor", 120.f, 50.f, Visor)
POFO_MINIGAME_DRAWING(CyberBoard, "cyber/board", 120.f, 40.f, Board)

}  // namespace pofo::art
