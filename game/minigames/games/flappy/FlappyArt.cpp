/*
 * Paints the game's sky, scrolling scenery, pipe and wing as vector drawings. Each painter works
 * in design units with y pointing down, and the macros at the end bind it to a name and a box
 * size. The hills and the ground are tiles that repeat every 600 units, so their shapes must match
 * at x and x + 600 and run past both edges of the box. The painters keep no state between calls.
 */
#include "game/minigames/games/flappy/FlappyArt.h"

#include <cmath>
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

// The point given is the centre of the left puff, and s scales offsets and radii alike. Joined
// into one path, the parts share a single shadow and gradient.
Path Cloud(Vec2 at, float s) {
    Path p;
    p.Append(Path::Circle({at.x, at.y}, 34 * s));
    p.Append(Path::Circle({at.x + 38 * s, at.y - 14 * s}, 42 * s));
    p.Append(Path::Circle({at.x + 80 * s, at.y + 2 * s}, 30 * s));
    p.Append(Path::RoundedRect({at.x - 20 * s, at.y, 126 * s, 34 * s}, 17 * s));
    return p;
}

void Sky(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area,
                 {{0.f, Color::Hex(0x3FA9F5)},
                  {0.55f, Color::Hex(0x8FD3FF)},
                  {0.85f, Color::Hex(0xCFF0FF)},
                  {1.f, Color::Hex(0xFFF2D6)}});
    // A warm sun with a soft halo.
    c.Fill(Path::Circle({450, 210}, 150), Paint::Radial({450, 210}, 150, Color::Hex(0xFFF6C8, 0.8f), Color::Hex(0xFFF6C8, 0.f)));
    c.Fill(Path::Circle({450, 210}, 62), Paint::Linear({0, 150}, {0, 272}, Color::Hex(0xFFF8D8), Color::Hex(0xFFD66B)));
    // A fixed seed repeats the same layout each time the sky is drawn. Clouds and birds share the
    // generator, so an extra draw anywhere shifts everything after it.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 6; ++i) {
        // Braces evaluate left to right, so x is drawn before y. Rows are 95 apart with up to 40
        // of jitter: the first lies at 120..160, the last at 595..635.
        const Vec2 at{u(rng) * 520.f - 20.f, 120.f + i * 95.f + u(rng) * 40.f};
        const float s = 0.6f + u(rng) * 0.7f;
        const Path cloud = Cloud(at, s);
        c.Shadow(cloud, Color::Hex(0x5C8FC8, 0.25f), 8.f, {0, 8 * s});
        c.Fill(cloud, Paint::Linear({0, at.y - 50 * s}, {0, at.y + 34 * s}, palette::White, Color::Hex(0xE4F1FF)));
    }
    // Distant birds.
    for (int i = 0; i < 4; ++i) {
        const Vec2 b{80.f + u(rng) * 420.f, 300.f + u(rng) * 250.f};
        c.Stroke(Path().MoveTo({b.x - 12, b.y}).QuadTo({b.x - 6, b.y - 8}, {b.x, b.y}).QuadTo({b.x + 6, b.y - 8}, {b.x + 12, b.y}),
                 3.f, Color::Hex(0x2E5A8A, 0.5f));
    }
}

// Hill outlines that repeat exactly every 600 units, so neighbouring tiles meet seamlessly.
float BackHill(float x) { return 118.f + 34.f * std::cos((x - 420.f) * 6.2831853f / 600.f) + 10.f * std::cos(x * 6.2831853f / 200.f); }
// y points down, so the smaller value is the higher ground: the crest is 188 at x = 380 and the
// dip is 240 at x = 80.
float FrontHill(float x) { return 214.f + 26.f * std::cos((x - 80.f) * 6.2831853f / 600.f); }

Path HillShape(float (*outline)(float)) {
    Path p;
    // From beyond both edges, so no edge of the tile is anti-aliased.
    p.MoveTo({-8, 320});
    // Steps of 8 from -8 end at 608, which is still past the 604-wide box.
    for (float x = -8.f; x <= 612.f; x += 8.f) p.LineTo({x, outline(x)});
    p.LineTo({612, 320}).Close();
    return p;
}

void Hills(Canvas& c, const Material&, Vec2) {
    // The far range, then the near hills with round trees.
    c.Fill(HillShape(BackHill), Paint::Linear({0, 70}, {0, 320}, Color::Hex(0x9ED9B4), Color::Hex(0x7CC49C)));
    c.Fill(HillShape(FrontHill), Paint::Linear({0, 180}, {0, 320}, Color::Hex(0x6FCB7E), Color::Hex(0x3FA35F)));
    // The crowns reach from x = 34 to 546, so no tree is cut where two tiles meet.
    for (float x : {60.f, 150.f, 410.f, 520.f}) {
        // The foot sits 14 below the hill's edge, so the trunk stands in the grass and not on its
        // rim, even where the hill slopes.
        const float base = FrontHill(x) + 14.f;
        c.Fill(Path::RoundedRect({x - 5, base - 36, 10, 40}, 4), Color::Hex(0x7A5236));
        const Path crown = Path::Circle({x, base - 52}, 26);
        c.Fill(crown, Paint::Linear({0, base - 78}, {0, base - 26}, Color::Hex(0x7EDC7A), Color::Hex(0x2E9A4E)));
        Gloss(c, {x - 9, base - 64}, {9, 5}, -25.f, 0.45f);
    }
}

// The earth goes down first, then the stripes clipped to it, then the grass, whose lip covers the
// earth's upper edge.
void Ground(Canvas& c, const Material&, Vec2) {
    c.Fill(Path::Rect({-8, 30, 620, 110}), Paint::Linear({0, 30}, {0, 140}, Color::Hex(0xE8C27A), Color::Hex(0xC9964E)));
    // Diagonal stripes; 600 is a whole number of stripes so the tile joins.
    c.PushClip(Path::Rect({-8, 30, 620, 110}));
    // A step of 60 fits 600 ten times. Each stripe leans 80 to the right on its way up, so the
    // loop starts well left of the tile; the clip cuts off what sticks out.
    for (float x = -120; x < 720; x += 60)
        c.Fill(Path::Polygon({{x, 140}, {x + 30, 140}, {x + 110, 30}, {x + 80, 30}}), Color::Hex(0xB98544, 0.35f));
    c.PopClip();
    // Grass lip with scallops.
    Path grass;
    grass.MoveTo({-8, -8}).LineTo({612, -8}).LineTo({612, 34}).LineTo({600, 34});
    // Runs right to left in 20 scallops of 30. With ends at 34 and the control point at 52, each
    // one hangs down to 43.
    for (float x = 600; x > 0; x -= 30) grass.QuadTo({x - 15, 52}, {x - 30, 34});
    grass.LineTo({-8, 34});
    grass.Close();
    c.Fill(grass, Paint::Linear({0, 0}, {0, 50}, Color::Hex(0x9BEA5A), Color::Hex(0x4DB33A)));
    c.Stroke(Path().MoveTo({-8, 4}).LineTo({612, 4}), 6.f, Color::Hex(0xD8FF9A, 0.8f));
    c.Stroke(Path().MoveTo({-8, 0}).LineTo({612, 0}), 4.f, Color::Hex(0x2F7A2A));
}

void Pipe(Canvas& c, const Material&, Vec2) {
    const Color light = Color::Hex(0x8CEB5A), mid = Color::Hex(0x4DC23A), dark = Color::Hex(0x2A7F28), edge = Color::Hex(0x1D5A1F);
    // The gradient runs across the given rectangle, so shaft and cap are each shaded as a cylinder
    // of their own width.
    auto body = [&](engine::RectF r) {
        const Path shape = Path::RoundedRect(r, 10);
        c.Fill(shape, Paint::Linear({r.x, 0}, {r.Right(), 0},
                                    {{0.f, dark}, {0.18f, light}, {0.35f, mid}, {0.8f, mid}, {1.f, dark}}));
        c.Stroke(shape, 6.f, edge);
        c.Fill(Path::RoundedRect({r.x + r.w * 0.16f, r.y + 8, r.w * 0.1f, r.h - 16}, 4), palette::White.WithAlpha(0.35f));
    };
    // The shaft starts at 60 and the cap ends at 72, so the cap, painted second, hides the shaft's
    // rounded top.
    body({14, 60, 112, 1136});
    // The margin of 4 leaves room for the outer half of the 6-wide outline.
    body({4, 4, 132, 68});
    c.Stroke(Path().MoveTo({14, 78}).LineTo({126, 78}), 5.f, Color::Hex(0x1D5A1F, 0.5f));
}

// The root is the point at the right, about halfway down; the scene sets its sprite pivot to
// match.
void Wing(Canvas& c, const Material&, Vec2) {
    Path w;
    w.MoveTo({66, 26}).CubicTo({50, 2}, {16, 0}, {4, 14}).CubicTo({14, 18}, {12, 26}, {6, 30})
        .CubicTo({16, 34}, {16, 40}, {12, 44}).CubicTo({34, 48}, {58, 42}, {66, 26}).Close();
    IconShape(c, w, 2, 48, {palette::White, Color::Hex(0xDDE6FF), palette::Ink, 4.f, 0.2f});
    c.Stroke(Path().MoveTo({56, 28}).QuadTo({34, 22}, {18, 24}), 2.5f, Color::Hex(0x9AA8D8));
}

}  // namespace

// The hill and ground boxes are 604 wide for a 600 step, so neighbouring tiles overlap by 4 units.
POFO_MINIGAME_DRAWING(FlappySky, "flappy/sky", 600.f, 1040.f, Sky)
POFO_MINIGAME_DRAWING(FlappyHills, "flappy/hills", 604.f, 320.f, Hills)
POFO_MINIGAME_DRAWING(FlappyGround, "flappy/ground", 604.f, 140.f, Ground)
POFO_MINIGAME_DRAWING(FlappyPipe, "flappy/pipe", 140.f, 1200.f, Pipe)
POFO_MINIGAME_DRAWING(FlappyWing, "flappy/wing", 70.f, 50.f, Wing)

}  // namespace pofo::art
