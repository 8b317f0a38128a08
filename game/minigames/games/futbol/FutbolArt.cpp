/*
 * Paints the futbol pictures in code. The painting functions draw in fixed design units with y
 * growing downwards, and the accessors at the end wrap them in static Drawings built on first
 * call. Flags and cups are templates, because a paint callback receives no team or kind number;
 * their accessors pick the instance by index. Shirts come from the shared shirt art instead.
 */
#include "game/minigames/games/futbol/FutbolArt.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/ShirtArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Built during static initialisation, so the accessors that use it must not be called from another
// file's static initialisers, which may run earlier.
const std::vector<engine::DrawingInput> kNoInputs;

const TeamColors& Look(int team) { return TeamColorsOf(team); }

void Stadium(Canvas& c, const Material&, Vec2) {
    const float w = 1920.f, h = 1080.f;
    c.Fill(Path::Rect({0.f, 0.f, w, h}), Paint::Linear({0.f, 0.f}, {0.f, h * 0.5f}, Color::Hex(0x1C2A5C), Color::Hex(0x3B4F9A)));
    // Floodlights.
    for (float x : {260.f, 1660.f}) {
        c.Fill(Path::Polygon({{x - 6.f, 60.f}, {x + 6.f, 60.f}, {x + 10.f, 420.f}, {x - 10.f, 420.f}}), Color::Hex(0x2A2F45));
        c.Fill(Path::RoundedRect({x - 70.f, 20.f, 140.f, 60.f}, 10.f), Color::Hex(0x39405C));
        for (int i = 0; i < 4; ++i) c.Fill(Path::Circle({x - 48.f + 32.f * float(i), 50.f}, 12.f), Color::Hex(0xFFF6D0));
        // The glow fades to zero alpha exactly at the circle's radius, so no edge shows.
        c.Fill(Path::Circle({x, 50.f}, 260.f), Paint::Radial({x, 50.f}, 260.f, Color::Hex(0xFFF6D0, 0.35f), Color::Hex(0xFFF6D0, 0.f)));
    }
    // The stands and the crowd.
    c.Fill(Path::Rect({0.f, 300.f, w, 420.f}), Paint::Linear({0.f, 300.f}, {0.f, 720.f}, Color::Hex(0x4A3E78), Color::Hex(0x2E2650)));
    // A fixed seed gives the same crowd on each repaint; adding or removing a draw shifts the fans
    // after it.
    std::mt19937 rng(12);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Color shirts[] = {Color::Hex(0xFF6B8B), Color::Hex(0xFFD34A), Color::Hex(0x74ACDF), Color::Hex(0xFFFFFF),
                            Color::Hex(0x5CD65C), Color::Hex(0xFF8A3A)};
    // The fmod staggers the rows: 330 starts at x = 10, 376 at 26 and 422 at 12.
    for (float row = 330.f; row < 700.f; row += 46.f)
        for (float x = 10.f + std::fmod(row, 30.f); x < w; x += 34.f + 8.f * u(rng)) {
            // The remainder keeps the index in 0..5 even if rounding ever makes the draw 1.
            Color s = shirts[int(u(rng) * 6.f) % 6];
            c.Fill(Path::Circle({x, row + 18.f}, 15.f), s.WithAlpha(0.9f));
            c.Fill(Path::Circle({x, row}, 10.f), Color::Hex(0xF2C9A0, 0.9f));
        }
    // Painted after the crowd to hide the lowest row's shirts: row 698 reaches down to 698 + 18 +
    // 15 = 731.
    c.Fill(Path::Rect({0.f, 700.f, w, 40.f}), Paint::Linear({0.f, 700.f}, {0.f, 740.f}, Color::Hex(0x2F7BEA), Color::Hex(0x1B3F8F)));
    for (float x = 40.f; x < w; x += 320.f) c.Fill(Path::RoundedRect({x, 706.f, 200.f, 28.f}, 8.f), Color::Hex(0xFFFFFF, 0.25f));
    // The pitch, striped, with its lines.
    c.Fill(Path::Rect({0.f, 740.f, w, h - 740.f}), Color::Hex(0x4CAF50));
    // Twelve bands of 160 units; painting the even ones over the base green makes the stripes.
    for (int i = 0; i < 12; i += 2) c.Fill(Path::Rect({w * float(i) / 12.f, 740.f, w / 12.f, h - 740.f}), Color::Hex(0x5CBF5E));
    c.Fill(Path::Rect({0.f, 740.f, w, 40.f}), Color{0.f, 0.f, 0.f, 0.12f});
    c.Stroke(Path().MoveTo({w * 0.5f, 760.f}).LineTo({w * 0.5f, h}), 6.f, palette::White.WithAlpha(0.75f));
    c.Stroke(Path::Ellipse({w * 0.5f, 900.f}, {200.f, 60.f}), 6.f, palette::White.WithAlpha(0.75f));
}

void Goal(Canvas& c, const Material&, Vec2) {
    // Posts, a crossbar, and the net behind.
    Path net = Path::Rect({10.f, 20.f, 140.f, 280.f});
    c.Fill(net, Color::Hex(0xFFFFFF, 0.12f));
    c.PushClip(net);
    // Starts 280 left of the net because each diagonal runs 280 across; the clip cuts what falls
    // outside.
    for (float x = -280.f; x < 160.f; x += 22.f) {
        c.Stroke(Path().MoveTo({x, 300.f}).LineTo({x + 280.f, 20.f}), 2.5f, palette::White.WithAlpha(0.6f));
        c.Stroke(Path().MoveTo({x, 20.f}).LineTo({x + 280.f, 300.f}), 2.5f, palette::White.WithAlpha(0.6f));
    }
    c.PopClip();
    c.Fill(Path::RoundedRect({0.f, 6.f, 160.f, 20.f}, 8.f), Paint::Linear({0.f, 6.f}, {0.f, 26.f}, palette::White, Color::Hex(0xC8D0DC)));
    c.Fill(Path::RoundedRect({136.f, 6.f, 20.f, 294.f}, 8.f), Paint::Linear({136.f, 0.f}, {156.f, 0.f}, palette::White, Color::Hex(0xC8D0DC)));
    c.Fill(Path::RoundedRect({0.f, 6.f, 14.f, 294.f}, 6.f), Color::Hex(0xB8C0CC));
}

void Ball(Canvas& c, const Material&, Vec2) {
    const Vec2 o{64.f, 64.f};
    c.Shadow(Path::Circle(o, 58.f), Color{0.f, 0.f, 0.f, 0.3f}, 6.f, {0.f, 4.f});
    c.Fill(Path::Circle(o, 58.f), Paint::Radial({50.f, 46.f}, 70.f, palette::White, Color::Hex(0xC8CCD6)));
    // The outer patches reach 52 + 18 = 70 units from the centre, past the 58 radius, so the clip
    // trims them at the ball's edge.
    c.PushClip(Path::Circle(o, 58.f));
    // A five-point star with radii 22 and 18 is nearly a pentagon, whose mid-sides lie at 22 x
    // 0.809 = 17.8.
    c.Fill(Path::Star(o, 22.f, 18.f, 5, 0.f, 0.25f), Color::Hex(0x2E2545));
    for (int i = 0; i < 5; ++i) {
        // A fifth of a turn in radians per patch, less a quarter turn so that patch 0 sits at the
        // top; the star's own rotation below is in degrees.
        const float a = float(i) * 1.2566f - 1.5708f;
        Vec2 p{o.x + std::cos(a) * 52.f, o.y + std::sin(a) * 52.f};
        c.Fill(Path::Star(p, 18.f, 15.f, 5, float(i) * 72.f + 36.f, 0.25f), Color::Hex(0x2E2545));
        c.Stroke(Path().MoveTo({o.x + std::cos(a) * 20.f, o.y + std::sin(a) * 20.f}).LineTo({o.x + std::cos(a) * 36.f, o.y + std::sin(a) * 36.f}), 3.f,
                 Color::Hex(0x2E2545, 0.7f));
    }
    c.PopClip();
    // Stroked after the clip is popped, or the outer half of the line would be cut off.
    c.Stroke(Path::Circle(o, 58.f), 4.f, Color::Hex(0x2E2545));
    Gloss(c, {44.f, 36.f}, {18.f, 9.f}, -30.f, 0.7f);
}

template <int Team>
void Flag(Canvas& c, const Material&, Vec2) {
    const TeamColors& t = Look(Team);
    Path cloth = Path::RoundedRect({8.f, 8.f, 224.f, 144.f}, 14.f);
    c.Shadow(cloth, Color{0.f, 0.f, 0.f, 0.3f}, 8.f, {0.f, 5.f});
    // The stripes are plain rectangles; this clip gives them the cloth's rounded corners.
    c.PushClip(cloth);
    // Tested before the team numbers, so a team marked vertical never reaches its own branch
    // below. Three bands of 75 end at 233, one unit past the cloth, and the clip trims that.
    if (t.vertical) {
        c.Fill(Path::Rect({8.f, 8.f, 75.f, 144.f}), t.a);
        c.Fill(Path::Rect({83.f, 8.f, 75.f, 144.f}), t.b);
        c.Fill(Path::Rect({158.f, 8.f, 75.f, 144.f}), t.c);
        c.Fill(Path::Circle({120.f, 80.f}, 22.f), Color::Hex(0x8A5A34));
    } else if (Team == 7) {
        c.Fill(Path::Rect({8.f, 8.f, 224.f, 72.f}), t.a);
        c.Fill(Path::Rect({8.f, 80.f, 224.f, 36.f}), t.b);
        c.Fill(Path::Rect({8.f, 116.f, 224.f, 36.f}), t.c);
    } else if (Team == 5) {
        // Two halves; the square over the top one is 72 wide, so its star is centred at 8 + 36 =
        // 44.
        c.Fill(Path::Rect({8.f, 8.f, 224.f, 72.f}), t.a);
        c.Fill(Path::Rect({8.f, 80.f, 224.f, 72.f}), t.c);
        c.Fill(Path::Rect({8.f, 8.f, 72.f, 72.f}), Color::Hex(0x0039A6));
        c.Fill(Path::Star({44.f, 44.f}, 20.f, 8.f, 5, 0.f), palette::White);
    } else if (Team == 8) {
        c.Fill(Path::Rect({8.f, 8.f, 224.f, 144.f}), t.a);
        c.Fill(Path::Polygon({{8.f, 40.f}, {40.f, 8.f}, {232.f, 120.f}, {200.f, 152.f}}), t.b);
    } else {
        // 48 is a third of the 144 height, giving equal bands; 72 leaves 36 above and below. Teams
        // without a branch of their own land here, including the 0 used for out-of-range numbers,
        // unless marked vertical.
        const float mid = Team == 6 ? 72.f : 48.f;
        c.Fill(Path::Rect({8.f, 8.f, 224.f, 144.f}), t.a);
        c.Fill(Path::Rect({8.f, 80.f - mid * 0.5f, 224.f, mid}), t.b);
        if (Team == 2) c.Fill(Path::Star({120.f, 80.f}, 18.f, 11.f, 12, 0.f), Color::Hex(0xF6B40E));
        if (Team == 1) c.Fill(Path::Circle({120.f, 80.f}, 18.f), Color::Hex(0x8E5CFF));
    }
    c.Fill(Path::Rect({8.f, 8.f, 224.f, 144.f}), Paint::Linear({8.f, 0.f}, {232.f, 0.f}, {{0.f, Color{1.f, 1.f, 1.f, 0.15f}}, {0.5f, Color{0.f, 0.f, 0.f, 0.08f}}, {1.f, Color{1.f, 1.f, 1.f, 0.1f}}}));
    c.PopClip();
    c.Stroke(cloth, 5.f, palette::Ink);
}

void Arrow(Canvas& c, const Material&, Vec2) {
    // 22 and 106 are the shape's top and bottom y; change them together with the points.
    IconShape(c, RoundedPolygon({{34.f, 22.f}, {104.f, 64.f}, {34.f, 106.f}}, 10.f), 22.f, 106.f,
              {palette::White, Color::Hex(0xDDE8FF), palette::Ink, 6.f, 0.25f});
}

void JumpGlyph(Canvas& c, const Material&, Vec2) {
    IconShape(c, RoundedPolygon({{64.f, 14.f}, {110.f, 64.f}, {82.f, 64.f}, {82.f, 112.f}, {46.f, 112.f}, {46.f, 64.f}, {18.f, 64.f}}, 6.f),
              14.f, 112.f, {palette::White, Color::Hex(0xDDE8FF), palette::Ink, 6.f, 0.25f});
}

void KickGlyph(Canvas& c, const Material& m, Vec2 a) {
    // A boot striking a small ball.
    Path boot = RoundedPolygon({{20.f, 30.f}, {50.f, 30.f}, {54.f, 70.f}, {96.f, 78.f}, {100.f, 100.f}, {20.f, 100.f}}, 8.f);
    IconShape(c, boot, 30.f, 100.f, {palette::White, Color::Hex(0xDDE8FF), palette::Ink, 6.f, 0.25f});
    c.Save();
    c.Translate({86.f, 18.f});
    // At 0.3 the ball's 128 box becomes 38.4 units, centred near (105, 37). The offset above is in
    // the glyph's units because it is set before the scale.
    c.Scale(0.3f, 0.3f);
    Ball(c, m, a);
    c.Restore();
}


template <int Kind>
void Cup(Canvas& c, const Material&, Vec2) {
    const Color metal[3][3] = {{Color::Hex(0xF2B27A), Color::Hex(0xB8733A), Color::Hex(0x6E3F1A)},
                               {Color::Hex(0xF4F7FB), Color::Hex(0xAAB4C3), Color::Hex(0x5C6778)},
                               {Color::Hex(0xFFF1A8), Color::Hex(0xFFC21A), Color::Hex(0x9A6A00)}};
    const IconLook look{metal[Kind][0], metal[Kind][1], metal[Kind][2], 6.f, 0.3f};
    Path bowl;
    bowl.MoveTo({28.f, 16.f}).LineTo({100.f, 16.f}).CubicTo({100.f, 60.f}, {86.f, 78.f}, {64.f, 80.f});
    bowl.CubicTo({42.f, 78.f}, {28.f, 60.f}, {28.f, 16.f}).Close();
    c.Stroke(Path::Ellipse({26.f, 38.f}, {14.f, 16.f}), 8.f, metal[Kind][2]);
    c.Stroke(Path::Ellipse({102.f, 38.f}, {14.f, 16.f}), 8.f, metal[Kind][2]);
    // The parts overlap by two units (stem 78 to 100, foot from 98, bowl down to 80) so no gap
    // shows, and the bowl goes on last to cover the handles' inner sides.
    IconShape(c, Path::RoundedRect({56.f, 78.f, 16.f, 22.f}, 4.f), 78.f, 100.f, look);
    IconShape(c, Path::RoundedRect({36.f, 98.f, 56.f, 18.f}, 6.f), 98.f, 116.f, look);
    IconShape(c, bowl, 16.f, 80.f, look);
    c.Fill(Path::Star({64.f, 44.f}, 14.f, 6.f, 5, 0.f), metal[Kind][0]);
    Gloss(c, {46.f, 32.f}, {10.f, 5.f}, -60.f, 0.7f);
}

}  // namespace

const engine::Drawing& FutbolCup(int kind) {
    static const engine::Drawing d[3] = {{"futbol/cup0", {128.f, 128.f}, Cup<0>, kNoInputs},
                                         {"futbol/cup1", {128.f, 128.f}, Cup<1>, kNoInputs},
                                         {"futbol/cup2", {128.f, 128.f}, Cup<2>, kNoInputs}};
    // A kind outside 0..2 gets the bronze cup.
    return d[kind < 0 || kind > 2 ? 0 : kind];
}

// Defines an accessor over nine static drawings, one per template instance, since a run-time team
// number cannot select a template argument. Names come from the macro argument, such as
// "FutbolFlag3". Numbers outside 1..8 get drawing 0.
#define POFO_TEAM_DRAWINGS(kind, fn, size)                                                                       \
    const engine::Drawing& kind(int team) {                                                                      \
        static const engine::Drawing d[9] = {                                                                    \
            {#kind "0", size, fn<0>, kNoInputs}, {#kind "1", size, fn<1>, kNoInputs}, {#kind "2", size, fn<2>, kNoInputs}, \
            {#kind "3", size, fn<3>, kNoInputs}, {#kind "4", size, fn<4>, kNoInputs}, {#kind "5", size, fn<5>, kNoInputs}, \
            {#kind "6", size, fn<6>, kNoInputs}, {#kind "7", size, fn<7>, kNoInputs}, {#kind "8", size, fn<8>, kNoInputs}}; \
        return d[team >= 1 && team <= 8 ? team : 0];                                                             \
    }
// The parentheses keep the comma inside the braces from splitting the size into two macro
// arguments.
POFO_TEAM_DRAWINGS(FutbolFlag, Flag, (Vec2{240.f, 160.f}))
#undef POFO_TEAM_DRAWINGS

// The team shirts are shared with the wardrobe, so a team looks the same at home.
const engine::Drawing& FutbolShirt(int team) { return TeamShirtIcon(team); }

const engine::Drawing& FutbolStadium() {
    static const engine::Drawing d{"futbol/stadium", {1920.f, 1080.f}, Stadium, kNoInputs};
    return d;
}
const engine::Drawing& FutbolGoal() {
    static const engine::Drawing d{"futbol/goal", {160.f, 300.f}, Goal, kNoInputs};
    return d;
}
const engine::Drawing& FutbolBall() {
    static const engine::Drawing d{"futbol/ball", {128.f, 128.f}, Ball, kNoInputs};
    return d;
}
const engine::Drawing& FutbolArrow() {
    static const engine::Drawing d{"futbol/arrow", {128.f, 128.f}, Arrow, kNoInputs};
    return d;
}
const engine::Drawing& FutbolJumpGlyph() {
    static const engine::Drawing d{"futbol/jump", {128.f, 128.f}, JumpGlyph, kNoInputs};
    return d;
}
const engine::Drawing& FutbolKickGlyph() {
    static const engine::Drawing d{"futbol/kick", {128.f, 128.f}, KickGlyph, kNoInputs};
    return d;
}

}  // namespace pofo::art
