/*
 * Paints the tennis pictures as vector shapes, each measured from the area it is given, so they
 * scale without bitmaps. The y axis runs downward, and later shapes cover earlier ones, so the
 * order of calls inside a painter is part of the picture. The painters are private to the file and
 * reach the game through the drawing functions at the end. Both rackets share one painter and
 * differ only in frame colour.
 */
#include "game/minigames/games/tennis/TennisArt.h"

#include <cmath>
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

// The court in perspective: the far baseline narrower than the near one. The drawing covers
// any width; the court keeps its shape around the centre.
void Court(Canvas& c, const Material&, Vec2 area) {
    // Court lengths are written for a height of 1920 and multiplied by k, so only the height sets
    // the court's size, and the width just moves its centre. In an area 960 tall k is 0.5, and the
    // far baseline at 420 is drawn at 210.
    const float k = area.y / 1920.f, cx = area.x * 0.5f;
    FillDownward(c, area,
                 {{0.f, Color::Hex(0x2B1E5E)},
                  {0.17f, Color::Hex(0x4B2E83)},
                  {0.18f, Color::Hex(0x3E8E5A)},
                  {1.f, Color::Hex(0x2F7A4A)}});
    // The stands: rows of little heads in the crowd's colours.
    std::mt19937 rng(10);
    // The generator has a fixed seed, so repainting gives the same crowd instead of a flickering
    // one. Adding or removing a draw shifts the colours and row starts that follow.
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const Color crowd[] = {Color::Hex(0xFF7AA8), Color::Hex(0xFFD84A), Color::Hex(0x8EC9FF), Color::Hex(0xB88CFF),
                           Color::Hex(0xFF9A52), Color::Hex(0x7CE0B4)};
    // Six rows, at 40 to 270 in design units. Heads of radius 17 in the last row end at 287, clear
    // of the wall at 310. Each row starts at a random x between 10 and 30, so the heads do not
    // line up in columns.
    for (float y = 40.f * k; y < 300.f * k; y += 46.f * k)
        for (float x = 10.f * k + (u(rng) * 20.f * k); x < area.x; x += 44.f * k) {
            // Scaling by just under six keeps the index from 0 to 5 even if the draw rounds up to
            // 1. The factor has to change along with the number of colours.
            const Color col = crowd[int(u(rng) * 5.99f)].WithAlpha(0.55f);
            c.Fill(Path::Circle({x, y}, 17.f * k), col);
            c.Fill(Path::Circle({x - 5.f * k, y - 5.f * k}, 5.f * k), palette::White.WithAlpha(0.5f));
        }
    c.Fill(Path::Rect({0.f, 310.f * k, area.x, 36.f * k}), Color::Hex(0x1E1440));
    // The gold strip covers the last 6 units of the dark wall, which ends at 346, so it must be
    // painted after it.
    c.Fill(Path::Rect({0.f, 340.f * k, area.x, 6.f * k}), Color::Hex(0xFFC93C));
    // The court: far baseline at y 420, near baseline at y 1800.
    const float farY = 420.f * k, nearY = 1800.f * k, farHalf = 330.f * k, nearHalf = 500.f * k;
    // Gives the x of a side line at height y, with side -1 for left and 1 for right. Halfway down,
    // at 1110, t is 0.5 and the half width is 415. The value is not clamped, so the apron can use
    // it beyond the baselines: at 390 the half width shrinks to about 326.
    auto edge = [&](float y, float side) {
        const float t = (y - farY) / (nearY - farY);
        return cx + side * (farHalf + (nearHalf - farHalf) * t);
    };
    Path apron = Path::Polygon({{edge(farY - 30 * k, -1) - 60 * k, farY - 30 * k}, {edge(farY - 30 * k, 1) + 60 * k, farY - 30 * k},
                                {edge(nearY + 80 * k, 1) + 90 * k, nearY + 80 * k}, {edge(nearY + 80 * k, -1) - 90 * k, nearY + 80 * k}});
    c.Fill(apron, Color::Hex(0xC4563C));
    Path court = Path::Polygon({{edge(farY, -1), farY}, {edge(farY, 1), farY}, {edge(nearY, 1), nearY}, {edge(nearY, -1), nearY}});
    c.Shadow(court, Color{0.f, 0.f, 0.f, 0.3f}, 20.f * k, {0.f, 10.f * k});
    c.Fill(court, Paint::Linear({0.f, farY}, {0.f, nearY}, Color::Hex(0x3C7BD9), Color::Hex(0x2F63C4)));
    const Color line = palette::White.WithAlpha(0.92f);
    const float w = 9.f * k;
    c.Stroke(court, w, line);
    auto across = [&](float y, float side) { return Vec2{edge(y, side), y}; };
    // The service lines sit 27% and 73% of the way down the drawn court, at about 793 and 1427 in
    // design units. The centre line joins just these two.
    const float serviceFar = farY + (nearY - farY) * 0.27f, serviceNear = farY + (nearY - farY) * 0.73f;
    c.Stroke(Path().MoveTo(across(serviceFar, -1)).LineTo(across(serviceFar, 1)), w, line);
    c.Stroke(Path().MoveTo(across(serviceNear, -1)).LineTo(across(serviceNear, 1)), w, line);
    c.Stroke(Path().MoveTo({cx, serviceFar}).LineTo({cx, serviceNear}), w, line);
    // Singles side lines.
    for (float side : {-1.f, 1.f}) {
        // Takes 82% of the half width at each height, so the singles lines converge with the
        // court's own edges: about 271 from the centre at the far baseline and 410 at the near
        // one.
        auto inner = [&](float y) { return Vec2{cx + (edge(y, side) - cx) * 0.82f, y}; };
        c.Stroke(Path().MoveTo(inner(farY)).LineTo(inner(nearY)), w * 0.8f, line);
    }
    Gloss(c, {cx, farY + 120.f * k}, {farHalf * 0.8f, 40.f * k}, 0.f, 0.12f);
}

void Net(Canvas& c, const Material&, Vec2 area) {
    const float h = area.y, postW = area.y * 0.12f;
    c.Shadow(Path::Rect({postW, h * 0.45f, area.x - 2 * postW, h * 0.5f}), Color{0.f, 0.f, 0.f, 0.25f}, h * 0.1f, {0.f, h * 0.15f});
    // The mesh lines below run across the whole area, and this clip trims them to the space
    // between the posts.
    c.PushClip(Path::Rect({postW, h * 0.22f, area.x - 2 * postW, h * 0.7f}));
    c.Fill(Path::Rect({0.f, 0.f, area.x, area.y}), Color::Hex(0x1E1440, 0.35f));
    // Both directions step by a share of the height, so the mesh stays square however wide the net
    // is drawn.
    for (float x = postW; x < area.x; x += h * 0.12f)
        c.Stroke(Path().MoveTo({x, 0.f}).LineTo({x, h}), h * 0.018f, palette::White.WithAlpha(0.55f));
    for (float y = h * 0.22f; y < h; y += h * 0.12f)
        c.Stroke(Path().MoveTo({0.f, y}).LineTo({area.x, y}), h * 0.018f, palette::White.WithAlpha(0.55f));
    c.PopClip();
    // Painted after the clip is lifted. The tape spans 0.14 to 0.28 of the height and so hides the
    // cut upper edge of the mesh at 0.22. The posts come last and cover the tape's ends.
    c.Fill(Path::RoundedRect({postW * 0.8f, h * 0.14f, area.x - 1.6f * postW, h * 0.14f}, h * 0.05f), palette::White);
    for (float x : {0.f, area.x - postW})
        c.Fill(Path::RoundedRect({x, 0.f, postW, h}, postW * 0.4f), Paint::Linear({x, 0.f}, {x + postW, 0.f}, Color::Hex(0xDADDE8), Color::Hex(0x8A8FA8)));
}

// Layers run from back to front: handle, strings, frame, gloss. The handle starts at 0.62 of the
// height while the head reaches down to 0.67, so the two overlap and no gap shows at the joint.
void Racket(Canvas& c, Vec2 area, Color frame) {
    const Vec2 head{area.x * 0.5f, area.y * 0.36f};
    const Vec2 radii{area.x * 0.34f, area.y * 0.31f};
    // Handle.
    Path handle = Path::RoundedRect({area.x * 0.44f, area.y * 0.62f, area.x * 0.12f, area.y * 0.35f}, area.x * 0.05f);
    c.Shadow(handle, Color{0.f, 0.f, 0.f, 0.3f}, area.x * 0.03f, {0.f, area.y * 0.02f});
    c.Fill(handle, Paint::Linear({area.x * 0.44f, 0.f}, {area.x * 0.56f, 0.f}, Shade(frame, -0.2f), Shade(frame, -0.45f)));
    for (float y = area.y * 0.7f; y < area.y * 0.95f; y += area.y * 0.05f)
        c.Stroke(Path().MoveTo({area.x * 0.44f, y}).LineTo({area.x * 0.56f, y + area.y * 0.02f}), area.x * 0.012f, palette::White.WithAlpha(0.4f));
    // Strings.
    c.PushClip(Path::Ellipse(head, radii));
    c.Fill(Path::Ellipse(head, radii), palette::White.WithAlpha(0.18f));
    for (float x = head.x - radii.x; x <= head.x + radii.x; x += area.x * 0.06f)
        c.Stroke(Path().MoveTo({x, 0.f}).LineTo({x, area.y}), area.x * 0.012f, palette::White.WithAlpha(0.85f));
    for (float y = head.y - radii.y; y <= head.y + radii.y; y += area.y * 0.055f)
        c.Stroke(Path().MoveTo({0.f, y}).LineTo({area.x, y}), area.x * 0.012f, palette::White.WithAlpha(0.85f));
    c.PopClip();
    // Frame.
    c.Shadow(Path::Ellipse(head, radii), Color{0.f, 0.f, 0.f, 0.3f}, area.x * 0.03f, {0.f, area.y * 0.02f});
    c.Stroke(Path::Ellipse(head, radii), area.x * 0.075f, Paint::Linear({0.f, head.y - radii.y}, {0.f, head.y + radii.y}, Shade(frame, 0.25f), Shade(frame, -0.25f)));
    c.Stroke(Path::Ellipse(head, radii), area.x * 0.02f, Shade(frame, 0.5f));
    Gloss(c, {head.x - radii.x * 0.45f, head.y - radii.y * 0.7f}, {radii.x * 0.3f, radii.y * 0.1f}, -25.f, 0.6f);
}

void PlayerRacket(Canvas& c, const Material&, Vec2 area) { Racket(c, area, Color::Hex(0xFF7A45)); }
void EnemyRacket(Canvas& c, const Material&, Vec2 area) { Racket(c, area, Color::Hex(0x8E7CFF)); }

void Ball(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    // Less than half the width, which leaves a margin for the outline stroked around the edge.
    const float r = area.x * 0.44f;
    c.Shadow(Path::Circle(p, r), Color{0.f, 0.f, 0.f, 0.3f}, r * 0.2f, {0.f, r * 0.1f});
    c.Fill(Path::Circle(p, r), Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.5f, Color::Hex(0xF4FF7A), Color::Hex(0xB5D62C)));
    c.PushClip(Path::Circle(p, r));
    // The seams are arcs of circles centred outside the ball, at 1.25 radii to either side. With a
    // radius of 0.9 they come within 0.35 radii of the middle, and the clip cuts off what falls
    // outside the ball.
    c.Stroke(Path().ArcTo({p.x - r * 1.25f, p.y}, {r * 0.9f, r * 0.9f}, -60.f, 60.f), r * 0.12f, palette::White);
    c.Stroke(Path().ArcTo({p.x + r * 1.25f, p.y}, {r * 0.9f, r * 0.9f}, 120.f, 240.f), r * 0.12f, palette::White);
    c.PopClip();
    c.Stroke(Path::Circle(p, r), r * 0.06f, Color::Hex(0x7F9A14));
    Gloss(c, {p.x - r * 0.35f, p.y - r * 0.4f}, {r * 0.35f, r * 0.18f}, -30.f, 0.7f);
}

void Marker(Canvas& c, const Material&, Vec2 area) {
    const Vec2 p{area.x * 0.5f, area.y * 0.5f};
    // Wider than tall, so the rings look as if they lie flat on the court. The inner ones scale
    // both radii together and keep that slant.
    const Vec2 r{area.x * 0.46f, area.y * 0.3f};
    c.Fill(Path::Ellipse(p, r), Color::Hex(0xFF4A6B, 0.25f));
    c.Stroke(Path::Ellipse(p, r), area.x * 0.05f, Color::Hex(0xFF4A6B, 0.95f));
    c.Stroke(Path::Ellipse(p, r * 0.6f), area.x * 0.04f, palette::White.WithAlpha(0.95f));
    c.Fill(Path::Ellipse(p, r * 0.22f), Color::Hex(0xFF4A6B));
}

}  // namespace

POFO_MINIGAME_DRAWING(TennisCourt, "tennis/court", 0.f, 0.f, Court)
POFO_MINIGAME_DRAWING(TennisNet, "tennis/net", 0.f, 0.f, Net)
const engine::Drawing& TennisRacketPicture(bool player) {
    // Both rackets are built on the first call, whichever is asked for, and live until the program
    // ends. Callers may therefore keep the reference, as a sprite's non-owning pointer requires.
    static const engine::Drawing mine{"tennis/racket-player", {200.f, 260.f}, PlayerRacket, kNoInputs};
    static const engine::Drawing theirs{"tennis/racket-enemy", {200.f, 260.f}, EnemyRacket, kNoInputs};
    return player ? mine : theirs;
}
POFO_MINIGAME_DRAWING(TennisBallPicture, "tennis/ball", 100.f, 100.f, Ball)
POFO_MINIGAME_DRAWING(TennisMarker, "tennis/marker", 200.f, 200.f, Marker)

}  // namespace pofo::art
