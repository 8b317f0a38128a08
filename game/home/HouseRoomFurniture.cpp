// Furniture of the patio, the trophy room, the bedroom, the bathroom and the kitchen.
#include <cmath>
#include <tuple>

#include "game/art/ArtKit.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/HouseRoomPieces.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// The base is the middle of the trunk's foot and offsets go up from it. The crown is painted after
// the trunk and its main circle reaches down to 390 above the foot, hiding the trunk's cut top at
// 420.
void Tree(Canvas& c, Vec2 base) {
    GroundShadow(c, {base.x, base.y}, {150.f, 30.f}, 0.35f);
    Path trunk = Path::Polygon({{base.x - 40.f, base.y}, {base.x - 26.f, base.y - 420.f}, {base.x + 26.f, base.y - 420.f}, {base.x + 40.f, base.y}});
    c.Fill(trunk, Paint::Linear({base.x - 40.f, 0.f}, {base.x + 40.f, 0.f}, Color::Hex(0x8A5530), Color::Hex(0xB57744)));
    // The gradient's centre sits 50 up and to the left of the circle's, so light seems to come
    // from there. For the radius of 170 the far rim is 220 away and the gradient ends at 221, so
    // the shading spans the whole circle.
    for (auto [dx, dy, r] : {std::tuple{0.f, -560.f, 170.f}, {-120.f, -470.f, 120.f}, {120.f, -480.f, 130.f}, {-40.f, -680.f, 120.f}, {80.f, -640.f, 110.f}})
        c.Fill(Path::Circle({base.x + dx, base.y + dy}, r), Paint::Radial({base.x + dx - 30.f, base.y + dy - 40.f}, r * 1.3f, Color::Hex(0x7EDB5E), Color::Hex(0x3C9A3E)));
    // The fruit must follow the leaves, which would otherwise cover it.
    for (auto [dx, dy] : {std::pair{-60.f, -520.f}, {70.f, -600.f}, {10.f, -450.f}, {-110.f, -620.f}})
        c.Fill(Path::Circle({base.x + dx, base.y + dy}, 18.f), Color::Hex(0xFF5C5C));
}

void Doghouse(Canvas& c, Vec2 base) {
    GroundShadow(c, {base.x, base.y}, {140.f, 24.f}, 0.35f);
    RectF body{base.x - 120.f, base.y - 200.f, 240.f, 200.f};
    c.Fill(Path::Rect(body), Paint::Linear({0.f, body.y}, {0.f, body.Bottom()}, Color::Hex(0xF2A65A), Color::Hex(0xD27F3A)));
    // The eaves overhang the walls by 30 at either side and start 10 below the walls' top, so no
    // gap opens between them.
    Path roof = Path::Polygon({{base.x - 150.f, base.y - 190.f}, {base.x, base.y - 330.f}, {base.x + 150.f, base.y - 190.f}});
    c.Fill(roof, Color::Hex(0xD6455B));
    c.Stroke(roof, 6.f, Color::Hex(0x9E2F3F));
    Path door;
    // The arc runs from 180 to 360 degrees around a centre 90 up, starting where the left edge
    // ends and finishing above the right one. The opening is 110 wide and 90 + 55 = 145 high.
    door.MoveTo({base.x - 55.f, base.y}).LineTo({base.x - 55.f, base.y - 90.f}).ArcTo({base.x, base.y - 90.f}, {55.f, 55.f}, 180.f, 360.f).LineTo({base.x + 55.f, base.y}).Close();
    c.Fill(door, Color::Hex(0x4A2A1A));
}

// Plants a flower every 56 units from x0 up to, but not including, x1, with y at the stems' feet.
// From 330 to 760 that gives eight flowers, the last at 722, so the four petal colours appear
// twice. Nothing is drawn when x0 is not below x1.
void Flowers(Canvas& c, float x0, float x1, float y) {
    const Color petals[] = {Color::Hex(0xFF8FA8), Color::Hex(0xFFE066), Color::Hex(0xB79CFF), palette::White};
    int i = 0;
    for (float x = x0; x < x1; x += 56.f, ++i) {
        c.Stroke(Path().MoveTo({x, y}).LineTo({x, y - 70.f}), 5.f, Color::Hex(0x2F7D3A));
        for (int k = 0; k < 5; ++k) {
            // Five petals 72 degrees apart, turned into radians for cos and sin. The yellow centre
            // is painted after them to cover where they meet.
            float a = k * 72.f * 3.14159f / 180.f;
            c.Fill(Path::Circle({x + 16.f * std::cos(a), y - 70.f + 16.f * std::sin(a)}, 12.f), petals[i % 4]);
        }
        c.Fill(Path::Circle({x, y - 70.f}, 9.f), Color::Hex(0xFFB23C));
    }
}

// The feet lie between y 1290 and 1400, below the floor line at 1240, so everything stands on the
// ground and not on the wall.
void Patio(Canvas& c) {
    Tree(c, {150.f, 1380.f});
    Doghouse(c, {900.f, 1400.f});
    Flowers(c, 330.f, 760.f, 1290.f);
}

// The base is the middle of the plinth's underside, and s scales lengths and line widths alike, so
// a cup of 0.8 is 136 high instead of 170. One metal colour yields the shades of bowl, handles and
// stem; the plinth keeps its brown.
void Cup(Canvas& c, Vec2 base, float s, Color metal) {
    Path bowl;
    bowl.MoveTo({base.x - 50.f * s, base.y - 170.f * s}).LineTo({base.x + 50.f * s, base.y - 170.f * s})
        .CubicTo({base.x + 50.f * s, base.y - 90.f * s}, {base.x + 20.f * s, base.y - 70.f * s}, {base.x + 10.f * s, base.y - 60.f * s})
        .LineTo({base.x - 10.f * s, base.y - 60.f * s})
        .CubicTo({base.x - 20.f * s, base.y - 70.f * s}, {base.x - 50.f * s, base.y - 90.f * s}, {base.x - 50.f * s, base.y - 170.f * s}).Close();
    // The handles are full ellipses drawn before the bowl, which then covers their inner parts.
    for (float d : {-1.f, 1.f})
        c.Stroke(Path::Ellipse({base.x + d * 56.f * s, base.y - 135.f * s}, {20.f * s, 26.f * s}), 9.f * s, Shade(metal, -0.2f));
    c.Fill(bowl, Paint::Linear({base.x - 50.f * s, 0.f}, {base.x + 50.f * s, 0.f}, Shade(metal, 0.3f), Shade(metal, -0.2f)));
    // The stem overlaps bowl and plinth by 2 units each, which keeps hairline gaps from showing
    // when scaled.
    c.Fill(Path::Rect({base.x - 8.f * s, base.y - 62.f * s, 16.f * s, 34.f * s}), Shade(metal, -0.1f));
    c.Fill(Path::RoundedRect({base.x - 38.f * s, base.y - 30.f * s, 76.f * s, 30.f * s}, 6.f * s), Color::Hex(0x5A3A2A));
    Gloss(c, {base.x - 22.f * s, base.y - 130.f * s}, {10.f * s, 26.f * s}, 0.f, 0.7f);
}

// The top of r is where things stand, so callers pass the same y as the base of a cup or flask.
void Shelf(Canvas& c, RectF r, Color wood) {
    c.Shadow(Path::Rect(r), Color{0.1f, 0.05f, 0.05f, 0.35f}, 8.f, {0.f, 10.f});
    c.Fill(Path::RoundedRect(r, 6.f), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Shade(wood, 0.15f), Shade(wood, -0.15f)));
}

void Trophies(Canvas& c) {
    const Color wood = Color::Hex(0x8E5A33);
    // The y of a row serves both as shelf top and as the cups' base. The first two x values must
    // fall on the left board, 40 to 440, and the last two on the right one, 640 to 1040.
    for (auto [y, xs] : {std::pair{640.f, std::array{130.f, 330.f, 750.f, 950.f}}, {900.f, std::array{120.f, 300.f, 780.f, 960.f}}}) {
        Shelf(c, {40.f, y, 400.f, 28.f}, wood);
        Shelf(c, {640.f, y, 400.f, 28.f}, wood);
        // Along a row the cups are large gold, small silver, large bronze and small gold.
        for (size_t i = 0; i < xs.size(); ++i)
            Cup(c, {xs[i], y}, i % 2 ? 0.8f : 1.f, i == 1 ? Color::Hex(0xD7DCE6) : i == 2 ? Color::Hex(0xE0925A) : palette::Gold);
    }
    // Two rosettes on the wall; the big cup and the carpet are pieces of their own.
    for (float x : {540.f}) {
        // The blue star's inner radius of 52 exceeds the gold disc's 44, so a blue edge remains
        // all round.
        c.Fill(Path::Star({x, 520.f}, 70.f, 52.f, 14), Color::Hex(0x4A90E2));
        c.Fill(Path::Circle({x, 520.f}, 44.f), palette::Gold);
        c.Fill(Path::Polygon({{x - 30.f, 560.f}, {x - 50.f, 680.f}, {x - 10.f, 650.f}}), Color::Hex(0x4A90E2));
        c.Fill(Path::Polygon({{x + 30.f, 560.f}, {x + 50.f, 680.f}, {x + 10.f, 650.f}}), Color::Hex(0x4A90E2));
    }
}

void Bedroom(Canvas& c) {
    // The bed, the nightstand and the picture are pieces of their own; a round rug.
    c.Fill(Path::Ellipse({540.f, 1640.f}, {380.f, 110.f}), Color::Hex(0xFFB3C6));
    c.Stroke(Path::Ellipse({540.f, 1640.f}, {300.f, 80.f}), 12.f, palette::White.WithAlpha(0.7f));
}

void Bathroom(Canvas& c) {
    // A towel rail on the left wall under the mirror (the mirror and the tub are pieces).
    c.Fill(Path::RoundedRect({60.f, 960.f, 280.f, 16.f}, 8.f), Color::Hex(0xB9C4D0));
    // The towel starts at the rail's own y and is painted after it, so it seems to hang over the
    // bar.
    c.Fill(Path::RoundedRect({100.f, 960.f, 170.f, 180.f}, 16.f), Color::Hex(0xFF8FA8));
    c.Fill(Path::Rect({100.f, 1090.f, 170.f, 16.f}), palette::White.WithAlpha(0.6f));
    // The shower pipe and head, top right, over the tub.
    c.Stroke(Path().MoveTo({900.f, 1160.f}).LineTo({900.f, 560.f}).QuadTo({900.f, 500.f}, {840.f, 500.f}).LineTo({720.f, 500.f}), 22.f, Color::Hex(0xB9C4D0));
    // Drawn after the pipe, the head covers the pipe's end at x 720, the middle of its upper edge.
    c.Fill(Path::Polygon({{640.f, 560.f}, {800.f, 560.f}, {760.f, 500.f}, {680.f, 500.f}}), Color::Hex(0xD5DCE6));
    // The end is included: six holes from 660 to 780.
    for (float x = 660.f; x <= 780.f; x += 24.f) c.Fill(Path::Circle({x, 556.f}, 6.f), Color::Hex(0x6B7A8C));
    c.Fill(Path::Ellipse({540.f, 1680.f}, {300.f, 80.f}), Color::Hex(0x9AD4FF));  // bath mat
    c.Stroke(Path::Ellipse({540.f, 1680.f}, {240.f, 58.f}), 10.f, palette::White.WithAlpha(0.7f));
}

void Kitchen(Canvas& c) {
    // The fridge and the counter with its stove are pieces of their own.
    // Open shelf with jars and a clock.
    Shelf(c, {700.f, 620.f, 340.f, 24.f}, Color::Hex(0x8E5A33));
    const Color jars[] = {Color::Hex(0xFFB23C), Color::Hex(0x7EDB5E), Color::Hex(0xFF8FA8)};
    // The count must match the jars array. The jars' bottoms at 520 + 100 = 620 meet the shelf's
    // top, and the last one ends at 1020, within the board's 1040.
    for (int i = 0; i < 3; ++i) {
        RectF j{730.f + i * 105.f, 520.f, 80.f, 100.f};
        c.Fill(Path::RoundedRect(j, 18.f), jars[i].WithAlpha(0.85f));
        // The lid is 4 wider at either side and reaches 6 down over the jar, hiding its rounded
        // top.
        c.Fill(Path::RoundedRect({j.x - 4.f, j.y - 16.f, j.w + 8.f, 22.f}, 8.f), Color::Hex(0xB77A4A));
    }
    c.Fill(Path::Circle({480.f, 560.f}, 80.f), palette::White);
    c.Stroke(Path::Circle({480.f, 560.f}, 80.f), 10.f, Color::Hex(0xD6455B));
    // The hands are fixed strokes, so the clock shows one time whatever the inputs.
    c.Stroke(Path().MoveTo({480.f, 560.f}).LineTo({480.f, 505.f}), 8.f, palette::Ink);
    c.Stroke(Path().MoveTo({480.f, 560.f}).LineTo({520.f, 575.f}), 8.f, palette::Ink);
}

}  // namespace

// A room outside 0 to 4 draws nothing. Negative numbers arrive here too, since DrawRoomFurniture
// sends everything up to 4 this way.
void DrawRoomFurnitureA(Canvas& c, int room) {
    switch (room) {
        case 0: Patio(c); break;
        case 1: Trophies(c); break;
        case 2: Bedroom(c); break;
        case 3: Bathroom(c); break;
        case 4: Kitchen(c); break;
        default: break;
    }
}

// Shelf and Cup have internal linkage in the unnamed namespace; these forwarders make them
// callable from other files, as the laboratory does for its shelves.
void DrawShelf(Canvas& c, RectF r, Color wood) { Shelf(c, r, wood); }
void DrawCup(Canvas& c, Vec2 base, float s, Color metal) { Cup(c, base, s, metal); }

}  // namespace pofo::art
