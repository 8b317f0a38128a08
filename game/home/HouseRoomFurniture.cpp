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

void Tree(Canvas& c, Vec2 base) {
    GroundShadow(c, {base.x, base.y}, {150.f, 30.f}, 0.35f);
    Path trunk = Path::Polygon({{base.x - 40.f, base.y}, {base.x - 26.f, base.y - 420.f}, {base.x + 26.f, base.y - 420.f}, {base.x + 40.f, base.y}});
    c.Fill(trunk, Paint::Linear({base.x - 40.f, 0.f}, {base.x + 40.f, 0.f}, Color::Hex(0x8A5530), Color::Hex(0xB57744)));
    for (auto [dx, dy, r] : {std::tuple{0.f, -560.f, 170.f}, {-120.f, -470.f, 120.f}, {120.f, -480.f, 130.f}, {-40.f, -680.f, 120.f}, {80.f, -640.f, 110.f}})
        c.Fill(Path::Circle({base.x + dx, base.y + dy}, r), Paint::Radial({base.x + dx - 30.f, base.y + dy - 40.f}, r * 1.3f, Color::Hex(0x7EDB5E), Color::Hex(0x3C9A3E)));
    for (auto [dx, dy] : {std::pair{-60.f, -520.f}, {70.f, -600.f}, {10.f, -450.f}, {-110.f, -620.f}})
        c.Fill(Path::Circle({base.x + dx, base.y + dy}, 18.f), Color::Hex(0xFF5C5C));
}

void Doghouse(Canvas& c, Vec2 base) {
    GroundShadow(c, {base.x, base.y}, {140.f, 24.f}, 0.35f);
    RectF body{base.x - 120.f, base.y - 200.f, 240.f, 200.f};
    c.Fill(Path::Rect(body), Paint::Linear({0.f, body.y}, {0.f, body.Bottom()}, Color::Hex(0xF2A65A), Color::Hex(0xD27F3A)));
    Path roof = Path::Polygon({{base.x - 150.f, base.y - 190.f}, {base.x, base.y - 330.f}, {base.x + 150.f, base.y - 190.f}});
    c.Fill(roof, Color::Hex(0xD6455B));
    c.Stroke(roof, 6.f, Color::Hex(0x9E2F3F));
    Path door;
    door.MoveTo({base.x - 55.f, base.y}).LineTo({base.x - 55.f, base.y - 90.f}).ArcTo({base.x, base.y - 90.f}, {55.f, 55.f}, 180.f, 360.f).LineTo({base.x + 55.f, base.y}).Close();
    c.Fill(door, Color::Hex(0x4A2A1A));
}

void Flowers(Canvas& c, float x0, float x1, float y) {
    const Color petals[] = {Color::Hex(0xFF8FA8), Color::Hex(0xFFE066), Color::Hex(0xB79CFF), palette::White};
    int i = 0;
    for (float x = x0; x < x1; x += 56.f, ++i) {
        c.Stroke(Path().MoveTo({x, y}).LineTo({x, y - 70.f}), 5.f, Color::Hex(0x2F7D3A));
        for (int k = 0; k < 5; ++k) {
            float a = k * 72.f * 3.14159f / 180.f;
            c.Fill(Path::Circle({x + 16.f * std::cos(a), y - 70.f + 16.f * std::sin(a)}, 12.f), petals[i % 4]);
        }
        c.Fill(Path::Circle({x, y - 70.f}, 9.f), Color::Hex(0xFFB23C));
    }
}

void Patio(Canvas& c) {
    Tree(c, {150.f, 1380.f});
    Doghouse(c, {900.f, 1400.f});
    Flowers(c, 330.f, 760.f, 1290.f);
}

void Cup(Canvas& c, Vec2 base, float s, Color metal) {
    Path bowl;
    bowl.MoveTo({base.x - 50.f * s, base.y - 170.f * s}).LineTo({base.x + 50.f * s, base.y - 170.f * s})
        .CubicTo({base.x + 50.f * s, base.y - 90.f * s}, {base.x + 20.f * s, base.y - 70.f * s}, {base.x + 10.f * s, base.y - 60.f * s})
        .LineTo({base.x - 10.f * s, base.y - 60.f * s})
        .CubicTo({base.x - 20.f * s, base.y - 70.f * s}, {base.x - 50.f * s, base.y - 90.f * s}, {base.x - 50.f * s, base.y - 170.f * s}).Close();
    for (float d : {-1.f, 1.f})
        c.Stroke(Path::Ellipse({base.x + d * 56.f * s, base.y - 135.f * s}, {20.f * s, 26.f * s}), 9.f * s, Shade(metal, -0.2f));
    c.Fill(bowl, Paint::Linear({base.x - 50.f * s, 0.f}, {base.x + 50.f * s, 0.f}, Shade(metal, 0.3f), Shade(metal, -0.2f)));
    c.Fill(Path::Rect({base.x - 8.f * s, base.y - 62.f * s, 16.f * s, 34.f * s}), Shade(metal, -0.1f));
    c.Fill(Path::RoundedRect({base.x - 38.f * s, base.y - 30.f * s, 76.f * s, 30.f * s}, 6.f * s), Color::Hex(0x5A3A2A));
    Gloss(c, {base.x - 22.f * s, base.y - 130.f * s}, {10.f * s, 26.f * s}, 0.f, 0.7f);
}

void Shelf(Canvas& c, RectF r, Color wood) {
    c.Shadow(Path::Rect(r), Color{0.1f, 0.05f, 0.05f, 0.35f}, 8.f, {0.f, 10.f});
    c.Fill(Path::RoundedRect(r, 6.f), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Shade(wood, 0.15f), Shade(wood, -0.15f)));
}

void Trophies(Canvas& c) {
    const Color wood = Color::Hex(0x8E5A33);
    for (auto [y, xs] : {std::pair{640.f, std::array{130.f, 330.f, 750.f, 950.f}}, {900.f, std::array{120.f, 300.f, 780.f, 960.f}}}) {
        Shelf(c, {40.f, y, 400.f, 28.f}, wood);
        Shelf(c, {640.f, y, 400.f, 28.f}, wood);
        for (size_t i = 0; i < xs.size(); ++i)
            Cup(c, {xs[i], y}, i % 2 ? 0.8f : 1.f, i == 1 ? Color::Hex(0xD7DCE6) : i == 2 ? Color::Hex(0xE0925A) : palette::Gold);
    }
    // The big cup on a pedestal beside where Pofo stands.
    RectF ped{850.f, 1260.f, 180.f, 320.f};
    c.Shadow(Path::Rect(ped), Color{0.1f, 0.05f, 0.05f, 0.35f}, 10.f, {0.f, 10.f});
    c.Fill(Path::Rect(ped), Paint::Linear({ped.x, 0.f}, {ped.Right(), 0.f}, Color::Hex(0xF3ECE4), Color::Hex(0xC9BBAA)));
    Cup(c, {940.f, 1260.f}, 1.4f, palette::Gold);
    // A red carpet and two rosettes on the wall.
    c.Fill(Path::Polygon({{420.f, kHouseFloorTop}, {660.f, kHouseFloorTop}, {780.f, 1920.f}, {300.f, 1920.f}}), Color::Hex(0xC8283C));
    for (float x : {540.f}) {
        c.Fill(Path::Star({x, 520.f}, 70.f, 52.f, 14), Color::Hex(0x4A90E2));
        c.Fill(Path::Circle({x, 520.f}, 44.f), palette::Gold);
        c.Fill(Path::Polygon({{x - 30.f, 560.f}, {x - 50.f, 680.f}, {x - 10.f, 650.f}}), Color::Hex(0x4A90E2));
        c.Fill(Path::Polygon({{x + 30.f, 560.f}, {x + 50.f, 680.f}, {x + 10.f, 650.f}}), Color::Hex(0x4A90E2));
    }
}

void Bed(Canvas& c, int variant) {
    const Color blankets[][2] = {{Color::Hex(0x9AD4FF), Color::Hex(0x5FA8E8)}, {Color::Hex(0xFFC2DA), Color::Hex(0xFF7AA8)}, {Color::Hex(0xFFE27A), Color::Hex(0xC98A12)}};
    const Color* blanketColor = blankets[variant >= 0 && variant < 3 ? variant : 0];
    RectF frame{560.f, 1120.f, 500.f, 300.f};
    GroundShadow(c, {810.f, 1430.f}, {280.f, 34.f}, 0.35f);
    c.Fill(Path::RoundedRect({frame.Right() - 60.f, 900.f, 50.f, 520.f}, 20.f), Color::Hex(0x8E5A33));  // headboard post
    c.Fill(Path::RoundedRect({frame.Right() - 250.f, 920.f, 230.f, 300.f}, 40.f), Color::Hex(0xB57744));  // headboard
    c.Fill(Path::RoundedRect(frame, 30.f), Paint::Linear({0.f, frame.y}, {0.f, frame.Bottom()}, Color::Hex(0xB57744), Color::Hex(0x8E5A33)));
    RectF mattress{frame.x + 10.f, frame.y - 40.f, frame.w - 70.f, 110.f};
    c.Fill(Path::RoundedRect(mattress, 30.f), palette::White);
    RectF blanket{frame.x, frame.y + 10.f, frame.w - 200.f, 150.f};
    c.Fill(Path::RoundedRect(blanket, 34.f), Paint::Linear({0.f, blanket.y}, {0.f, blanket.Bottom()}, blanketColor[0], blanketColor[1]));
    for (float x = blanket.x + 40.f; x < blanket.Right() - 20.f; x += 80.f)
        c.Fill(variant == 1 ? Path::Circle({x, blanket.y + 70.f}, 14.f) : Path::Star({x, blanket.y + 70.f}, 18.f, 8.f, 5), palette::White.WithAlpha(0.7f));
    if (variant == 2) c.Fill(Path::Star({frame.Right() - 135.f, 900.f}, 40.f, 18.f, 5), palette::Gold);  // a crown star on the headboard
    c.Fill(Path::RoundedRect({frame.Right() - 210.f, frame.y - 90.f, 150.f, 90.f}, 40.f), Color::Hex(0xFFF8EC));  // pillow
}

void Nightstand(Canvas& c, Vec2 base) {
    GroundShadow(c, base, {110.f, 20.f}, 0.35f);
    RectF box{base.x - 90.f, base.y - 200.f, 180.f, 200.f};
    c.Fill(Path::RoundedRect(box, 14.f), Paint::Linear({0.f, box.y}, {0.f, box.Bottom()}, Color::Hex(0xE9C08F), Color::Hex(0xC9955E)));
    c.Stroke(Path::RoundedRect(box.Inflated(-18.f), 8.f), 5.f, Color::Hex(0x9A6A3A));
    c.Fill(Path::Circle({base.x, base.y - 100.f}, 10.f), Color::Hex(0x6A4424));
    // Lamp with its glow.
    c.Fill(Path::Circle({base.x, base.y - 330.f}, 150.f), Paint::Radial({base.x, base.y - 330.f}, 150.f, Color::Hex(0xFFF2A0, 0.55f), Color::Hex(0xFFF2A0, 0.f)));
    c.Fill(Path::Rect({base.x - 8.f, base.y - 320.f, 16.f, 120.f}), Color::Hex(0x6A4424));
    c.Fill(Path::Polygon({{base.x - 80.f, base.y - 300.f}, {base.x + 80.f, base.y - 300.f}, {base.x + 50.f, base.y - 400.f}, {base.x - 50.f, base.y - 400.f}}),
           Paint::Linear({0.f, base.y - 400.f}, {0.f, base.y - 300.f}, Color::Hex(0xFFF1A8), Color::Hex(0xFFC93C)));
}

void Bedroom(Canvas& c) {
    // The bed is a piece of its own (DrawFurniturePiece).
    Nightstand(c, {150.f, 1420.f});
    // A framed moon picture and a round rug.
    c.Fill(Path::RoundedRect({90.f, 560.f, 200.f, 240.f}, 14.f), Color::Hex(0xFFD27F));
    c.Fill(Path::RoundedRect({106.f, 576.f, 168.f, 208.f}, 8.f), Color::Hex(0x262A5C));
    c.Fill(Path::Circle({190.f, 680.f}, 50.f), Color::Hex(0xFFF4C2));
    c.Fill(Path::Circle({212.f, 664.f}, 44.f), Color::Hex(0x262A5C));
    c.Fill(Path::Ellipse({540.f, 1640.f}, {380.f, 110.f}), Color::Hex(0xFFB3C6));
    c.Stroke(Path::Ellipse({540.f, 1640.f}, {300.f, 80.f}), 12.f, palette::White.WithAlpha(0.7f));
}

void Bathtub(Canvas& c) {
    // The tub stands behind Pofo, the shower over it.
    RectF tub{120.f, 1180.f, 840.f, 300.f};
    GroundShadow(c, {540.f, 1490.f}, {440.f, 34.f}, 0.3f);
    for (float x : {190.f, 890.f}) c.Fill(Path::RoundedRect({x - 30.f, 1440.f, 60.f, 60.f}, 20.f), palette::GoldDark);
    Path body;
    body.MoveTo({tub.x, tub.y}).LineTo({tub.Right(), tub.y}).CubicTo({tub.Right(), tub.y + 260.f}, {tub.Right() - 80.f, tub.Bottom()}, {tub.Right() - 200.f, tub.Bottom()})
        .LineTo({tub.x + 200.f, tub.Bottom()}).CubicTo({tub.x + 80.f, tub.Bottom()}, {tub.x, tub.y + 260.f}, {tub.x, tub.y}).Close();
    c.Fill(body, Paint::Linear({0.f, tub.y}, {0.f, tub.Bottom()}, palette::White, Color::Hex(0xD6E6F2)));
    c.Stroke(body, 6.f, Color::Hex(0xA9C2D6));
    c.Fill(Path::RoundedRect({tub.x - 20.f, tub.y - 24.f, tub.w + 40.f, 44.f}, 22.f), palette::White);
    // Bubbles over the rim.
    for (auto [x, r] : {std::pair{200.f, 40.f}, {260.f, 30.f}, {820.f, 44.f}, {880.f, 30.f}, {760.f, 26.f}})
        c.Fill(Path::Circle({x, tub.y - 30.f}, r), palette::White.WithAlpha(0.9f));
    // Shower pipe and head, top right.
    c.Stroke(Path().MoveTo({900.f, 1160.f}).LineTo({900.f, 560.f}).QuadTo({900.f, 500.f}, {840.f, 500.f}).LineTo({720.f, 500.f}), 22.f, Color::Hex(0xB9C4D0));
    c.Fill(Path::Polygon({{640.f, 560.f}, {800.f, 560.f}, {760.f, 500.f}, {680.f, 500.f}}), Color::Hex(0xD5DCE6));
    for (float x = 660.f; x <= 780.f; x += 24.f) c.Fill(Path::Circle({x, 556.f}, 6.f), Color::Hex(0x6B7A8C));
}

void Bathroom(Canvas& c) {
    // Mirror and a towel rail on the left wall.
    RectF mirror{70.f, 520.f, 260.f, 340.f};
    c.Fill(Path::RoundedRect(mirror, 130.f), Color::Hex(0xFFD27F));
    c.Fill(Path::RoundedRect(mirror.Inflated(-14.f), 120.f), Paint::Linear({0.f, mirror.y}, {0.f, mirror.Bottom()}, Color::Hex(0xDFF4FF), Color::Hex(0xA8D8F0)));
    c.Fill(Path::Polygon({{120.f, 800.f}, {220.f, 580.f}, {260.f, 600.f}, {160.f, 820.f}}), palette::White.WithAlpha(0.4f));
    c.Fill(Path::RoundedRect({60.f, 960.f, 280.f, 16.f}, 8.f), Color::Hex(0xB9C4D0));
    c.Fill(Path::RoundedRect({100.f, 960.f, 170.f, 180.f}, 16.f), Color::Hex(0xFF8FA8));
    c.Fill(Path::Rect({100.f, 1090.f, 170.f, 16.f}), palette::White.WithAlpha(0.6f));
    Bathtub(c);
    // A rubber duck on the rim.
    c.Fill(Path::Ellipse({640.f, 1140.f}, {46.f, 30.f}), Color::Hex(0xFFD93C));
    c.Fill(Path::Circle({670.f, 1105.f}, 24.f), Color::Hex(0xFFD93C));
    c.Fill(Path::Polygon({{690.f, 1100.f}, {716.f, 1108.f}, {690.f, 1116.f}}), Color::Hex(0xFF8A3C));
    c.Fill(Path::Circle({676.f, 1098.f}, 4.f), palette::Ink);
    c.Fill(Path::Ellipse({540.f, 1680.f}, {300.f, 80.f}), Color::Hex(0x9AD4FF));  // bath mat
    c.Stroke(Path::Ellipse({540.f, 1680.f}, {240.f, 58.f}), 10.f, palette::White.WithAlpha(0.7f));
}

void Fridge(Canvas& c, int variant) {
    const Color bodies[] = {Color::Hex(0xEAF6FF), Color::Hex(0xB8F0D8), Color::Hex(0xFF8A8A)};
    const Color body = bodies[variant >= 0 && variant < 3 ? variant : 0];
    RectF fridge{40.f, 620.f, 260.f, 800.f};
    GroundShadow(c, {170.f, 1420.f}, {150.f, 24.f}, 0.35f);
    c.Fill(Path::RoundedRect(fridge, 30.f), Paint::Linear({fridge.x, 0.f}, {fridge.Right(), 0.f}, Shade(body, 0.1f), Shade(body, -0.12f)));
    c.Fill(Path::Rect({fridge.x, 900.f, fridge.w, 8.f}), Color::Hex(0x8AA8C0));
    for (float y : {760.f, 1000.f}) c.Fill(Path::RoundedRect({fridge.Right() - 40.f, y, 16.f, 90.f}, 8.f), Color::Hex(0x8AA8C0));
    c.Fill(Path::Circle({120.f, 700.f}, 22.f), Color::Hex(0xFF5C5C));  // magnets
    c.Fill(Path::Star({190.f, 720.f}, 22.f, 10.f, 5), Color::Hex(0xFFC93C));
}

void Kitchen(Canvas& c) {
    // The fridge on the left is a piece of its own (DrawFurniturePiece).
    // Counter with a stove and a pot on the right.
    RectF counter{700.f, 1060.f, 380.f, 380.f};
    GroundShadow(c, {890.f, 1440.f}, {200.f, 24.f}, 0.35f);
    c.Fill(Path::Rect(counter), Paint::Linear({0.f, counter.y}, {0.f, counter.Bottom()}, Color::Hex(0xF2A65A), Color::Hex(0xC97A3A)));
    for (float x : {720.f, 900.f}) c.Stroke(Path::RoundedRect({x, 1130.f, 160.f, 280.f}, 10.f), 5.f, Color::Hex(0x9A5A2A));
    c.Fill(Path::Rect({690.f, 1040.f, 400.f, 30.f}), Color::Hex(0xE0D6CC));
    c.Fill(Path::Ellipse({880.f, 1040.f}, {70.f, 10.f}), Color::Hex(0x4A4A4A));
    RectF pot{810.f, 940.f, 140.f, 100.f};
    c.Fill(Path::RoundedRect(pot, 20.f), Color::Hex(0xD6455B));
    c.Fill(Path::RoundedRect({pot.x - 12.f, pot.y - 12.f, pot.w + 24.f, 20.f}, 10.f), Color::Hex(0x9E2F3F));
    for (float x : {850.f, 890.f, 920.f})
        c.Stroke(Path().MoveTo({x, 900.f}).QuadTo({x - 20.f, 860.f}, {x, 820.f}).QuadTo({x + 20.f, 780.f}, {x, 740.f}), 8.f, palette::White.WithAlpha(0.5f));
    // Open shelf with jars and a clock.
    Shelf(c, {700.f, 620.f, 340.f, 24.f}, Color::Hex(0x8E5A33));
    const Color jars[] = {Color::Hex(0xFFB23C), Color::Hex(0x7EDB5E), Color::Hex(0xFF8FA8)};
    for (int i = 0; i < 3; ++i) {
        RectF j{730.f + i * 105.f, 520.f, 80.f, 100.f};
        c.Fill(Path::RoundedRect(j, 18.f), jars[i].WithAlpha(0.85f));
        c.Fill(Path::RoundedRect({j.x - 4.f, j.y - 16.f, j.w + 8.f, 22.f}, 8.f), Color::Hex(0xB77A4A));
    }
    c.Fill(Path::Circle({480.f, 560.f}, 80.f), palette::White);
    c.Stroke(Path::Circle({480.f, 560.f}, 80.f), 10.f, Color::Hex(0xD6455B));
    c.Stroke(Path().MoveTo({480.f, 560.f}).LineTo({480.f, 505.f}), 8.f, palette::Ink);
    c.Stroke(Path().MoveTo({480.f, 560.f}).LineTo({520.f, 575.f}), 8.f, palette::Ink);
}

}  // namespace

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

void DrawShelf(Canvas& c, RectF r, Color wood) { Shelf(c, r, wood); }

void DrawFurniturePiece(Canvas& c, int piece, int variant) {
    if (piece == kFurnitureBed) Bed(c, variant);
    else if (piece == kFurnitureFridge) Fridge(c, variant);
}

}  // namespace pofo::art
