/*
 * Paints two pictures in code, a starry night over a skyline and a rounded panel with a faint
 * grid, and exposes them as named drawings through the macros at the end. Both painters size
 * themselves from the area they are given and ignore the material.
 */
#include "game/minigames/games/crash/CrashArt.h"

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

void Backdrop(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x1A1040)}, {0.55f, Color::Hex(0x33206B)}, {1.f, Color::Hex(0x5B2C83)}});
    // A city skyline glowing along the bottom.
    std::mt19937 rng(26);
    // One generator with a fixed seed feeds the stars, sparkles, buildings and windows in turn, so
    // repeated paints of the same area match. An extra draw anywhere shifts everything painted
    // after it.
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 90; ++i) {
        Vec2 p{u(rng) * area.x, u(rng) * area.y * 0.75f};
        float r = 1.5f + u(rng) * 3.f;
        c.Fill(Path::Circle(p, r), palette::White.WithAlpha(0.35f + 0.5f * u(rng)));
    }
    for (int i = 0; i < 6; ++i) c.Fill(Sparkle({u(rng) * area.x, u(rng) * area.y * 0.6f}, 10.f + u(rng) * 8.f), palette::White.WithAlpha(0.8f));
    float x = 0.f;
    while (x < area.x) {
        float w = 60.f + u(rng) * 90.f, h = 120.f + u(rng) * 260.f;
        // Each building is 6 narrower than its slot, which leaves a gap to the next. The extra 20
        // of height pushes the rounded bottom corners below the edge, so the walls meet it
        // straight.
        Path building = Path::RoundedRect({x, area.y - h, w - 6.f, h + 20.f}, 10.f);
        c.Fill(building, Paint::Linear({0.f, area.y - h}, {0.f, area.y}, Color::Hex(0x2A1B57), Color::Hex(0x160D33)));
        // Windows sit on a 28 by 42 grid inside the walls, and roughly 45% of them are lit; the
        // rest are not drawn.
        for (float wy = area.y - h + 24.f; wy < area.y - 20.f; wy += 42.f)
            for (float wx = x + 14.f; wx < x + w - 24.f; wx += 28.f)
                if (u(rng) < 0.45f) c.Fill(Path::RoundedRect({wx, wy, 12.f, 18.f}, 3.f), Color::Hex(0xFFD86B, 0.75f));
        x += w;
    }
}

void Board(Canvas& c, const Material&, Vec2 area) {
    engine::RectF box{12.f, 12.f, area.x - 24.f, area.y - 24.f};
    Path shape = Path::RoundedRect(box, 44.f);
    c.Shadow(shape, Color{0.f, 0.f, 0.f, 0.35f}, 14.f, {0.f, 10.f});
    c.Fill(shape, Paint::Linear({0.f, box.y}, {0.f, box.Bottom()}, Color::Hex(0x2B1E5E, 0.92f), Color::Hex(0x1B1340, 0.92f)));
    // The grid lines span the full box, so without the clip they would stick out at the rounded
    // corners. It is popped before the border, whose outer half lies outside the shape and would
    // be cut off.
    c.PushClip(shape);
    for (float gx = box.x + 80.f; gx < box.Right(); gx += 100.f)
        c.Stroke(Path().MoveTo({gx, box.y}).LineTo({gx, box.Bottom()}), 2.f, palette::White.WithAlpha(0.07f));
    for (float gy = box.Bottom() - 90.f; gy > box.y; gy -= 100.f)
        c.Stroke(Path().MoveTo({box.x, gy}).LineTo({box.Right(), gy}), 2.f, palette::White.WithAlpha(0.07f));
    c.PopClip();
    c.Stroke(shape, 6.f, Color::Hex(0x8E7CFF, 0.8f));
}

}  // namespace

POFO_MINIGAME_DRAWING(CrashBackdrop, "crash/backdrop", 0.f, 0.f, Backdrop)

POFO_MINIGAME_DRAWING(CrashBoard, "crash/board", 0.f, 0.f, Board)

}  // namespace pofo::art
