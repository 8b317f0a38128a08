// Furniture of the laboratory, the games room, the hall and the evolver.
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

// The base is the middle of the flask's underside and s scales the whole, line width included; at
// 1 it is 110 high with a neck 28 wide. The outline runs down the left side, along the bottom and
// back up the right.
void Flask(Canvas& c, Vec2 base, float s, Color liquid) {
    Path glass;
    glass.MoveTo({base.x - 14.f * s, base.y - 110.f * s}).LineTo({base.x - 14.f * s, base.y - 70.f * s}).LineTo({base.x - 50.f * s, base.y - 8.f * s})
        .QuadTo({base.x - 54.f * s, base.y}, {base.x - 40.f * s, base.y}).LineTo({base.x + 40.f * s, base.y})
        .QuadTo({base.x + 54.f * s, base.y}, {base.x + 50.f * s, base.y - 8.f * s}).LineTo({base.x + 14.f * s, base.y - 70.f * s})
        .LineTo({base.x + 14.f * s, base.y - 110.f * s}).Close();
    c.Fill(glass, palette::White.WithAlpha(0.45f));
    // The liquid is a plain rectangle, wider than the glass, and the clip gives it the flask's
    // sloping sides. The clip must end before the outline is stroked, or the outer half of that
    // line would be cut off.
    c.PushClip(glass);
    c.Fill(Path::Rect({base.x - 60.f * s, base.y - 50.f * s, 120.f * s, 60.f * s}), liquid);
    c.PopClip();
    c.Stroke(glass, 4.f * s, Color::Hex(0x5E7A8C));
    c.Fill(Path::Circle({base.x - 10.f * s, base.y - 30.f * s}, 6.f * s), palette::White.WithAlpha(0.8f));
}

void Laboratory(Canvas& c) {
    const Color liquids[] = {Color::Hex(0xFF5C93), Color::Hex(0x44F0FF), Color::Hex(0x7CFF6B), Color::Hex(0xB79CFF), Color::Hex(0xFFC93C)};
    // Each row has a left board at x0 and a right one at 660, and y is both the boards' top and
    // the flasks' foot.
    for (auto [y, x0] : {std::pair{660.f, 60.f}, {900.f, 60.f}}) {
        DrawShelf(c, {x0, y, 360.f, 24.f}, Color::Hex(0x6A7A8C));
        DrawShelf(c, {660.f, y, 360.f, 24.f}, Color::Hex(0x6A7A8C));
        for (int i = 0; i < 3; ++i) {
            // The colour index mixes the place on the shelf with y. As 660 and 900 are both
            // multiples of 5, y adds nothing here: the left shelves show colours 0, 1, 2 and the
            // right ones 2, 3, 4. Moving a row to 662 would shift its colours by two. The 5 is the
            // size of the liquids array.
            Flask(c, {x0 + 70.f + i * 110.f, y}, i == 1 ? 1.1f : 0.9f, liquids[(i + int(y)) % 5]);
            Flask(c, {730.f + i * 110.f, y}, i == 2 ? 1.1f : 0.85f, liquids[(i + 2 + int(y)) % 5]);
        }
    }
    // The bench with its microscope and the cauldron are pieces of their own.
    // A warning sign.
    c.Fill(engine::Path::Polygon({{540.f, 470.f}, {620.f, 610.f}, {460.f, 610.f}}), Color::Hex(0xFFD93C));
    c.Stroke(engine::Path::Polygon({{540.f, 470.f}, {620.f, 610.f}, {460.f, 610.f}}), 8.f, palette::Ink);
    c.Fill(Path::Circle({540.f, 570.f}, 16.f), Color::Hex(0x7CFF6B));
}

// The base is the middle of the cabinet's foot; the body is 240 wide and 620 high with its upper
// left corner cut off. The body colour also gives the outline and the control panel by shading,
// while screen, sign and buttons keep fixed colours.
void ArcadeCabinet(Canvas& c, Vec2 base, Color body) {
    GroundShadow(c, base, {150.f, 24.f}, 0.4f);
    Path cab = Path::Polygon({{base.x - 120.f, base.y}, {base.x - 120.f, base.y - 560.f}, {base.x - 80.f, base.y - 620.f}, {base.x + 120.f, base.y - 620.f},
                              {base.x + 120.f, base.y}});
    c.Fill(cab, Paint::Linear({base.x - 120.f, 0.f}, {base.x + 120.f, 0.f}, Shade(body, 0.15f), Shade(body, -0.2f)));
    c.Stroke(cab, 6.f, Shade(body, -0.4f));
    // Sign, screen and panel are stacked by offsets from the foot: 600 to 540, 520 to 360 and 340
    // to 270 up. The picture inside is placed relative to the screen, so it follows if the screen
    // moves.
    RectF screen{base.x - 90.f, base.y - 520.f, 180.f, 160.f};
    c.Fill(Path::RoundedRect(screen, 14.f), Color::Hex(0x10162A));
    c.Fill(Path::Rect({screen.x + 30.f, screen.y + 40.f, 30.f, 30.f}), Color::Hex(0x7CFF6B));
    c.Fill(Path::Circle({screen.x + 120.f, screen.y + 100.f}, 16.f), Color::Hex(0xFFE066));
    c.Fill(Path::Rect({screen.x + 20.f, screen.y + 130.f, 140.f, 8.f}), Color::Hex(0x44F0FF));
    c.Fill(Path::Rect({base.x - 110.f, base.y - 600.f, 220.f, 60.f}), Color::Hex(0xFF5CD6));
    c.Fill(Path::RoundedRect({base.x - 110.f, base.y - 340.f, 220.f, 70.f}, 10.f), Shade(body, -0.3f));
    // The buttons sit at 305 up, halfway down the 70-high panel.
    c.Fill(Path::Circle({base.x - 50.f, base.y - 305.f}, 16.f), Color::Hex(0xFF5C5C));
    c.Fill(Path::Circle({base.x + 30.f, base.y - 305.f}, 14.f), Color::Hex(0x44F0FF));
    c.Fill(Path::Circle({base.x + 70.f, base.y - 305.f}, 14.f), Color::Hex(0xFFE066));
}

// With its foot centred on 150, the cabinet spans 30 to 270. The customizable one at 930 spans 810
// to 1050, so both keep 30 from the side walls.
void GamesRoom(Canvas& c) {
    // A cabinet on the left; the one on the right and the big screen are pieces.
    ArcadeCabinet(c, {150.f, 1440.f}, Color::Hex(0x4A90E2));
    // Game pad and posters.
    c.Fill(Path::RoundedRect({470.f, 1320.f, 140.f, 70.f}, 30.f), Color::Hex(0x3A3A4A));
    c.Fill(Path::Circle({500.f, 1355.f}, 10.f), palette::White);
    c.Fill(Path::Circle({580.f, 1355.f}, 10.f), Color::Hex(0xFF5C5C));
    // The u suffix makes the colour unsigned, so it goes to Color::Hex without a cast. The posters
    // are 160 wide and leave 60 to either edge.
    for (auto [x, col] : {std::pair{60.f, 0xFFE066u}, {860.f, 0x7CFF6Bu}}) {
        RectF poster{x, 480.f, 160.f, 220.f};
        c.Fill(Path::RoundedRect(poster, 8.f), Color::Hex(col));
        c.Fill(Path::Star({poster.Center().x, poster.y + 90.f}, 50.f, 22.f, 5), Color::Hex(0xFF5CD6));
        c.Fill(Path::RoundedRect({poster.x + 20.f, poster.Bottom() - 60.f, 120.f, 24.f}, 8.f), palette::Ink);
    }
}

// The x is the door's left edge; its height is fixed so that it ends at 1240, where the floor
// starts. Moving the floor line means changing the numbers here as well.
void Door(Canvas& c, float x, Color wood) {
    RectF d{x, 700.f, 240.f, 540.f};
    // A larger white rectangle painted first shows around the door as its frame.
    c.Fill(Path::Rect(d.Inflated(16.f)), Color::Hex(0xFFFFFF));
    c.Fill(Path::Rect(d), Paint::Linear({d.x, 0.f}, {d.Right(), 0.f}, Shade(wood, 0.1f), Shade(wood, -0.15f)));
    c.Stroke(Path::RoundedRect({d.x + 30.f, d.y + 30.f, d.w - 60.f, 200.f}, 10.f), 6.f, Shade(wood, -0.3f));
    c.Stroke(Path::RoundedRect({d.x + 30.f, d.y + 270.f, d.w - 60.f, 230.f}, 10.f), 6.f, Shade(wood, -0.3f));
    // The knob comes last because it overlaps the border of the lower panel.
    c.Fill(Path::Circle({d.Right() - 36.f, d.y + 280.f}, 16.f), palette::Gold);
}

void Hall(Canvas& c) {
    // The left door; the right one and the runner rug are pieces.
    Door(c, 50.f, Color::Hex(0xB57744));
    // Coat rack and frames between the doors.
    c.Fill(Path::RoundedRect({360.f, 560.f, 360.f, 20.f}, 10.f), Color::Hex(0x8E5A33));
    // The pegs come before the coat and the hat, which cover the outer two; the middle peg at 540
    // stays bare.
    for (float x : {400.f, 540.f, 680.f}) c.Fill(Path::Circle({x, 594.f}, 12.f), palette::GoldDark);
    c.Fill(Path::RoundedRect({380.f, 600.f, 110.f, 200.f}, 30.f), Color::Hex(0xFF8FA8));
    c.Fill(Path::Circle({680.f, 650.f}, 60.f), Color::Hex(0x4A90E2));
    c.Fill(Path::Rect({620.f, 640.f, 120.f, 20.f}), Color::Hex(0x2F6FB8));
    // A shoe mat by the door.
    for (float x : {110.f, 190.f}) c.Fill(Path::Ellipse({x, 1330.f}, {40.f, 20.f}), Color::Hex(0xD6455B));
}

// The base is the floor point under the tube, whose lower end floats 40 above it. From 1630 the
// glass spans y 730 to 1590.
void Capsule(Canvas& c, Vec2 base) {
    // The evolution tube: a glass capsule of light between two metal rings.
    RectF tube{base.x - 190.f, base.y - 900.f, 380.f, 860.f};
    c.Fill(Path::Ellipse({base.x, base.y - 20.f}, {260.f, 50.f}), Color::Hex(0x2A3044));
    // A corner radius of 190 is half the width of 380, which turns both ends into half circles.
    // The glass is most opaque down the middle and thinner at the sides, giving it a rounded look.
    c.Fill(Path::RoundedRect(tube, 190.f), Paint::Linear({tube.x, 0.f}, {tube.Right(), 0.f}, {{0.f, Color::Hex(0x44F0FF, 0.25f)}, {0.5f, Color::Hex(0xCFFBFF, 0.55f)},
                                                                                          {1.f, Color::Hex(0x44F0FF, 0.25f)}}));
    c.Stroke(Path::RoundedRect(tube, 190.f), 10.f, Color::Hex(0x9AF6FF));
    for (float y : {tube.y + 40.f, tube.Bottom() - 60.f})
        c.Fill(Path::RoundedRect({tube.x - 30.f, y, tube.w + 60.f, 60.f}, 20.f), Paint::Linear({0.f, y}, {0.f, y + 60.f}, Color::Hex(0xD5DCE6), Color::Hex(0x6B7A8C)));
    // Wrapped multiples place the sparkles the same way at each redraw. The offsets keep their
    // centres 60 from the glass's sides and between the rings: i = 4 gives 60 + 284 mod 260 = 84
    // across and 140 + 452 = 592 down.
    for (int i = 0; i < 12; ++i)
        c.Fill(Sparkle({tube.x + 60.f + std::fmod(i * 71.f, tube.w - 120.f), tube.y + 140.f + std::fmod(i * 113.f, tube.h - 260.f)}, 14.f),
               palette::White.WithAlpha(0.85f));
    c.Fill(Path::Rect({tube.x + 30.f, tube.y + 100.f, 26.f, tube.h - 200.f}), palette::White.WithAlpha(0.3f));
}

// The x is the left edge of a 200-wide cabinet standing at y 1440. The evolver places two, at 20
// and 860, leaving 20 to either side.
void Console(Canvas& c, float x) {
    RectF box{x, 1020.f, 200.f, 420.f};
    GroundShadow(c, {box.Center().x, box.Bottom()}, {120.f, 20.f}, 0.4f);
    c.Fill(Path::RoundedRect(box, 20.f), Paint::Linear({box.x, 0.f}, {box.Right(), 0.f}, Color::Hex(0x6B7A8C), Color::Hex(0x3F495A)));
    c.Fill(Path::RoundedRect({box.x + 24.f, box.y + 30.f, 152.f, 110.f}, 12.f), Color::Hex(0x10162A));
    c.Stroke(Path().MoveTo({box.x + 40.f, box.y + 90.f}).LineTo({box.x + 80.f, box.y + 60.f}).LineTo({box.x + 110.f, box.y + 110.f}).LineTo({box.x + 160.f, box.y + 70.f}),
             6.f, Color::Hex(0x7CFF6B));
    const Color lights[] = {Color::Hex(0xFF5C5C), Color::Hex(0xFFE066), Color::Hex(0x7CFF6B)};
    // Centres at 50, 100 and 150 spread the lights evenly over the width of 200; the count must
    // match the lights array.
    for (int i = 0; i < 3; ++i) c.Fill(Path::Circle({box.x + 50.f + i * 50.f, box.y + 190.f}, 16.f), lights[i]);
    c.Fill(Path::RoundedRect({box.x + 30.f, box.y + 240.f, 140.f, 30.f}, 10.f), Color::Hex(0x2A3044));
    c.Fill(Path::RoundedRect({box.x + 30.f, box.y + 290.f, 140.f, 30.f}, 10.f), Color::Hex(0x2A3044));
}

void Evolver(Canvas& c) {
    // The glow is painted first so that it stays behind the tube and the consoles. It covers the
    // full box but fades to the same blue with no opacity at radii 520 and 700, so no edge shows.
    c.Fill(Path::Rect({0.f, 0.f, 1080.f, 1920.f}), Paint::Radial({540.f, 1100.f}, {520.f, 700.f}, {{0.f, Color::Hex(0x44F0FF, 0.3f)}, {1.f, Color::Hex(0x44F0FF, 0.f)}}));
    Capsule(c, {540.f, 1630.f});
    Console(c, 20.f);
    Console(c, 860.f);
    // Arrows of evolution over the capsule.
    for (float x : {300.f, 780.f})
        c.Fill(Path::Polygon({{x, 560.f}, {x + 50.f, 620.f}, {x + 20.f, 620.f}, {x + 20.f, 700.f}, {x - 20.f, 700.f}, {x - 20.f, 620.f}, {x - 50.f, 620.f}}),
               palette::Gold);
}

}  // namespace

// These forwarders open the unnamed namespace's drawings to the customizable pieces, so a piece
// and the room's fixed furniture share one drawing.
void DrawArcadeCabinet(Canvas& c, Vec2 base, Color body) { ArcadeCabinet(c, base, body); }
void DrawDoor(Canvas& c, float x, Color wood) { Door(c, x, wood); }
void DrawFlask(Canvas& c, Vec2 base, float s, Color liquid) { Flask(c, base, s, liquid); }

// Numbers above 8 end up here and draw nothing.
void DrawRoomFurnitureB(Canvas& c, int room) {
    switch (room) {
        case 5: Laboratory(c); break;
        case 6: GamesRoom(c); break;
        case 7: Hall(c); break;
        case 8: Evolver(c); break;
        default: break;
    }
}

// Splits at room 4 and checks no range itself. Unlike HouseRoom, it has no fallback room: -1 and 9
// both leave the canvas as it was.
void DrawRoomFurniture(Canvas& c, int room) {
    if (room <= 4) DrawRoomFurnitureA(c, room);
    else DrawRoomFurnitureB(c, room);
}

}  // namespace pofo::art
