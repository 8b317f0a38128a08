/*
 * Paints the hockey pictures in layers, where each fill or stroke covers what was drawn before, so
 * the order of the calls decides what is seen. The table is drawn in court units turned into
 * pixels, while the puck and the bases take their sizes as fractions of the area's width. None of
 * the painters reads its material, so a picture depends only on the area it is given. The
 * functions at the end make the painters available as named drawings.
 */
#include "game/minigames/games/hockey/HockeyArt.h"

#include <random>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;

void Arena(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x160D33)}, {0.5f, Color::Hex(0x2B1E5E)}, {1.f, Color::Hex(0x160D33)}});
    // The fixed seed gives the same specks each time the arena is drawn; a random one would make
    // them jump on a redraw.
    std::mt19937 rng(14);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 60; ++i) {
        const Vec2 p{u(rng) * area.x, u(rng) * area.y};
        c.Fill(Path::Circle(p, 2.f + 4.f * u(rng)), Color::Hex(u(rng) < 0.5f ? 0x5CF0FF : 0xFF5CD6, 0.25f + 0.35f * u(rng)));
    }
}

void Table(Canvas& c, const Material&, Vec2 area) {
    // The scale comes from the width alone, so the area must keep the 1060 by 1780 shape. At that
    // size k is 1, X(-5.3) is 0 and X(5.3) is 1060.
    const float k = area.x / 1060.f;
    auto X = [k](float x) { return (x + 5.3f) * 100.f * k; };
    // Court y points up and canvas y down, so the sign flips: Y(8.9) is 0 and Y(-8.9) is 1780.
    // Heights are therefore the lower edge minus the upper one.
    auto Y = [k](float y) { return (8.9f - y) * 100.f * k; };
    // Rails and the goal pockets.
    Path outer = Path::RoundedRect({X(-5.3f), Y(7.9f), X(5.3f) - X(-5.3f), Y(-7.9f) - Y(7.9f)}, 90.f * k);
    c.Shadow(outer, Color{0.f, 0.f, 0.f, 0.5f}, 30.f * k, {0.f, 14.f * k});
    c.Fill(outer, Paint::Linear({X(-5.3f), 0.f}, {X(5.3f), 0.f}, {{0.f, Color::Hex(0x3A3F5C)}, {0.5f, Color::Hex(0x5A6080)}, {1.f, Color::Hex(0x3A3F5C)}}));
    // The goal pockets: dark recesses with a net, cut into the end rails.
    for (float s : {1.f, -1.f}) {
        // A rectangle starts at its upper edge, which is the outer end 8.9 for the top goal but
        // the inner end -7.3 for the bottom one. That gives 0 to 160 and 1620 to 1780 pixels.
        const float top = s > 0 ? Y(8.9f) : Y(-7.3f), height = Y(7.3f) - Y(8.9f);
        Path pocket = Path::RoundedRect({X(-2.0f), top, X(2.0f) - X(-2.0f), height}, 40.f * k);
        c.Fill(pocket, Paint::Linear({X(-2.f), 0.f}, {X(2.f), 0.f}, Color::Hex(0x5A6080), Color::Hex(0x3A3F5C)));
        Path recess = Path::RoundedRect({X(-1.5f), s > 0 ? Y(8.5f) : Y(-7.3f), X(1.5f) - X(-1.5f), Y(7.3f) - Y(8.5f)}, 24.f * k);
        c.Fill(recess, Color::Hex(0x15172A));
        // The net lines run across the whole drawing and the clip trims them to the recess. It is
        // lifted before the outline, which would otherwise lose its outer half.
        c.PushClip(recess);
        for (float x = -1.5f; x <= 1.5f; x += 0.25f)
            c.Stroke(Path().MoveTo({X(x), 0.f}).LineTo({X(x), area.y}), 3.f * k, palette::White.WithAlpha(0.35f));
        for (float y = 7.3f; y <= 8.5f; y += 0.25f)
            c.Stroke(Path().MoveTo({0.f, Y(s * y)}).LineTo({area.x, Y(s * y)}), 3.f * k, palette::White.WithAlpha(0.35f));
        c.PopClip();
        c.Stroke(recess, 8.f * k, Color::Hex(s > 0 ? 0x8E7CFF : 0xFF7A45));
    }
    // The playing surface, with its air holes.
    Path rink = Path::RoundedRect({X(-4.8f), Y(7.4f), X(4.8f) - X(-4.8f), Y(-7.4f) - Y(7.4f)}, 60.f * k);
    c.Fill(rink, Paint::Linear({0.f, Y(7.4f)}, {0.f, Y(-7.4f)}, Color::Hex(0xE9F6FF), Color::Hex(0xC9E6FA)));
    c.PushClip(rink);
    for (float y = -7.2f; y < 7.4f; y += 0.6f)
        for (float x = -4.6f; x < 4.8f; x += 0.6f) c.Fill(Path::Circle({X(x), Y(y)}, 3.f * k), Color::Hex(0x9BC4E2, 0.6f));
    const Color red = Color::Hex(0xFF4A6B), blue = Color::Hex(0x4A8BFF);
    c.Stroke(Path().MoveTo({X(-4.8f), Y(0.f)}).LineTo({X(4.8f), Y(0.f)}), 14.f * k, red.WithAlpha(0.85f));
    c.Stroke(Path::Circle({X(0.f), Y(0.f)}, 150.f * k), 12.f * k, red.WithAlpha(0.85f));
    c.Fill(Path::Circle({X(0.f), Y(0.f)}, 24.f * k), red);
    for (float s : {1.f, -1.f}) {
        c.Stroke(Path().MoveTo({X(-4.8f), Y(s * 3.6f)}).LineTo({X(4.8f), Y(s * 3.6f)}), 12.f * k, blue.WithAlpha(0.7f));
        // Each crease is a half circle of 1.9 units centred on the goal line, and the angles pick
        // the opposite half for the other end.
        Path crease = Path().ArcTo({X(0.f), Y(s * 7.4f)}, {190.f * k, 190.f * k}, s > 0 ? 0.f : 180.f, s > 0 ? 180.f : 360.f);
        c.Fill(crease, Color::Hex(s > 0 ? 0x8E7CFF : 0xFF7A45, 0.25f));
        c.Stroke(crease, 10.f * k, Color::Hex(s > 0 ? 0x8E7CFF : 0xFF7A45, 0.8f));
    }
    c.PopClip();
    // Drawn after the clip is lifted so that the full 10 pixel width shows; the 16 pixel bands
    // that follow are wide enough to hide it at the mouths.
    c.Stroke(rink, 10.f * k, Color::Hex(0xFFFFFF, 0.9f));
    // The mouths stay open: no rail line across them.
    for (float s : {1.f, -1.f})
        c.Fill(Path::Rect({X(-1.5f), Y(s * 7.4f) - 8.f * k, X(1.5f) - X(-1.5f), 16.f * k}), Color::Hex(0x15172A));
    Gloss(c, {X(-2.5f), Y(5.f)}, {160.f * k, 60.f * k}, -20.f, 0.25f);
}

void Puck(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    const float r = area.x * 0.45f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.4f}, r * 0.25f, {0.f, r * 0.12f});
    // The light centre sits up and to the left, about 1.42 r from the farthest rim, so a gradient
    // of 1.5 r still spans the whole disc.
    c.Fill(Path::Circle(p, r), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.5f, Color::Hex(0x4A4F6E), Color::Hex(0x15172A)));
    c.Stroke(Path::Circle(p, r * 0.72f), r * 0.1f, Color::Hex(0xFFC93C));
    c.Stroke(Path::Circle(p, r), r * 0.08f, Color::Hex(0x0A0B14));
    Gloss(c, {p.x - r * 0.3f, p.y - r * 0.4f}, {r * 0.35f, r * 0.15f}, -25.f, 0.5f);
}

void Base(Canvas& c, Vec2 area, Color color) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    const float r = area.x * 0.46f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.35f}, r * 0.2f, {0.f, r * 0.1f});
    c.Fill(Path::Circle(p, r), Paint::Radial(p, r, color.WithAlpha(0.15f), color.WithAlpha(0.55f)));
    c.Stroke(Path::Circle(p, r), r * 0.12f, color);
    // The coloured rim is 0.12 r wide and centred on r, so its inner edge lies at 0.94 r, where
    // this thin white line runs.
    c.Stroke(Path::Circle(p, r * 0.94f), r * 0.04f, palette::White.WithAlpha(0.7f));
}

// The bases share their colours with the goals: orange for the player and the bottom goal, violet
// for the computer and the top one.
void PlayerBase(Canvas& c, const Material&, Vec2 area) { Base(c, area, Color::Hex(0xFF7A45)); }
void EnemyBase(Canvas& c, const Material&, Vec2 area) { Base(c, area, Color::Hex(0x8E7CFF)); }

}  // namespace

POFO_MINIGAME_DRAWING(HockeyArena, "hockey/arena", 0.f, 0.f, Arena)
POFO_MINIGAME_DRAWING(HockeyTable, "hockey/table", 1060.f, 1780.f, Table)
POFO_MINIGAME_DRAWING(HockeyPuckPicture, "hockey/puck", 100.f, 100.f, Puck)
const engine::Drawing& HockeyPaddleBase(bool player) {
    // Both are made on the first call and live until the program ends, so the returned reference
    // can be kept.
    static const engine::Drawing mine{"hockey/base-player", {100.f, 100.f}, PlayerBase, kNoInputs};
    static const engine::Drawing theirs{"hockey/base-enemy", {100.f, 100.f}, EnemyBase, kNoInputs};
    return player ? mine : theirs;
}

}  // namespace pofo::art
