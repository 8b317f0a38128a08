/*
 * Vector pictures for the house's buttons, tools and map transition, drawn in code. The private
 * functions paint the shapes in coordinates of a 256 x 256 box, except the clouds, which follow
 * the area they are given. The public functions wrap them in Drawing objects that are created on
 * the first call and live until the program ends, so callers may keep pointers to them. Paint
 * order is layering: what is drawn later covers what came before. The painters ignore their
 * Material, so a picture with two states gets two separate drawings.
 */
#include "game/home/HomeIcons.h"

#include <tuple>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

constexpr float kBox = 256.f;

// The points describe the arrow to the right. For the left one the canvas is mirrored about the
// box's middle, x becoming 256 - x, so the tip moves from 220 to 36. Save and Restore keep the
// mirroring away from whatever is painted next.
void Arrow(Canvas& c, bool left) {
    c.Save();
    if (left) {
        c.Translate({kBox, 0.f});
        c.Scale(-1.f, 1.f);
    }
    Path a = RoundedPolygon({{60.f, 90.f}, {140.f, 90.f}, {140.f, 40.f}, {220.f, 128.f}, {140.f, 216.f}, {140.f, 166.f}, {60.f, 166.f}}, 14.f);
    // The two numbers after the path are the shape's top and bottom, here 40 and 216. They follow
    // the outline's points, so change them together; the other IconShape calls do the same.
    IconShape(c, a, 40.f, 216.f, {Color::Hex(0xFFFFFF), Color::Hex(0xDCE8FF), Color::Hex(0x3A2A5C), 10.f, 0.3f});
    c.Restore();
}

void Map(Canvas& c, const Material&, Vec2) {
    Path sheet = Path::Polygon({{30.f, 60.f}, {95.f, 36.f}, {160.f, 60.f}, {226.f, 36.f}, {226.f, 196.f}, {160.f, 220.f}, {95.f, 196.f}, {30.f, 220.f}});
    IconShape(c, sheet, 36.f, 220.f, {Color::Hex(0xFFF1C8), Color::Hex(0xF2D48A), Color::Hex(0x8F5A0B), 8.f, 0.3f});
    // The fold lines must meet the zigzag edge of the sheet: at x = 95 it runs from 36 to 196, at
    // x = 160 from 60 to 220. Comparing the floats exactly works because x is a copy of the same
    // literal.
    for (float x : {95.f, 160.f}) c.Stroke(Path().MoveTo({x, x == 95.f ? 36.f : 60.f}).LineTo({x, x == 95.f ? 196.f : 220.f}), 5.f, Color::Hex(0xC9A45A));
    c.Stroke(Path().MoveTo({50.f, 180.f}).CubicTo({90.f, 120.f}, {140.f, 190.f}, {190.f, 110.f}), 8.f, Color::Hex(0xD6455B));
    // The pin's tip is at (190, 120), right by the end of the route at (190, 110), and it is
    // painted afterwards so that it covers the line's end.
    Path pin;
    pin.MoveTo({190.f, 120.f}).CubicTo({160.f, 90.f}, {160.f, 56.f}, {190.f, 56.f}).CubicTo({220.f, 56.f}, {220.f, 90.f}, {190.f, 120.f}).Close();
    c.Fill(pin, Color::Hex(0xFF5C5C));
    c.Fill(Path::Circle({190.f, 76.f}, 9.f), palette::White);
}

void Soap(Canvas& c, const Material&, Vec2) {
    // Only the first entry names std::tuple; the list's element type is deduced from it and the
    // bare braces convert. The highlight sits up and to the left by 0.3 of the radius: the bubble
    // at (70, 60) with radius 30 is brightest at (61, 51).
    for (auto [x, y, r] : {std::tuple{70.f, 60.f, 30.f}, {120.f, 40.f, 20.f}, {190.f, 70.f, 26.f}})
        c.Fill(Path::Circle({x, y}, r), Paint::Radial({x - r * 0.3f, y - r * 0.3f}, {r, r}, {{0.f, palette::White}, {1.f, Color::Hex(0xBFE8FF, 0.8f)}}));
    Path bar = Path::RoundedRect({30.f, 100.f, 196.f, 120.f}, 50.f);
    IconShape(c, bar, 100.f, 220.f, {Color::Hex(0xFFC2DA), Color::Hex(0xFF8FB8), Color::Hex(0xC9507E), 8.f, 0.3f});
    Gloss(c, {90.f, 130.f}, {40.f, 12.f}, -10.f, 0.8f);
}

void Shower(Canvas& c, const Material&, Vec2) {
    c.Stroke(Path().MoveTo({200.f, 230.f}).LineTo({200.f, 70.f}).QuadTo({200.f, 36.f}, {160.f, 36.f}).LineTo({130.f, 36.f}), 22.f, Color::Hex(0x8A97A8));
    Path head = Path::Polygon({{40.f, 130.f}, {190.f, 130.f}, {150.f, 60.f}, {80.f, 60.f}});
    IconShape(c, head, 60.f, 130.f, {Color::Hex(0xF4F8FC), Color::Hex(0xB9C4D0), Color::Hex(0x5E6A7E), 8.f, 0.3f});
    // Gives four drops, at x = 60, 88, 116 and 144; the next step, 172, is past the limit.
    for (float x = 60.f; x <= 170.f; x += 28.f) {
        Path drop;
        drop.MoveTo({x, 150.f}).QuadTo({x - 12.f, 180.f}, {x, 186.f}).QuadTo({x + 12.f, 180.f}, {x, 150.f}).Close();
        c.Fill(drop, Color::Hex(0x5FB8FF));
    }
}

// The halo comes first so that the glass lies over it, and it fades to full transparency at its
// rim. The glass ends at y = 170, exactly where the socket begins, so moving one means moving the
// other.
void Bulb(Canvas& c, bool lit) {
    if (lit) c.Fill(Path::Circle({128.f, 100.f}, 120.f), Paint::Radial({128.f, 100.f}, {120.f, 120.f}, {{0.f, Color::Hex(0xFFF2A0, 0.8f)}, {1.f, Color::Hex(0xFFF2A0, 0.f)}}));
    Path glass;
    glass.MoveTo({90.f, 170.f}).CubicTo({40.f, 130.f}, {50.f, 30.f}, {128.f, 30.f}).CubicTo({206.f, 30.f}, {216.f, 130.f}, {166.f, 170.f}).Close();
    IconShape(c, glass, 30.f, 170.f,
              lit ? IconLook{Color::Hex(0xFFFBE0), Color::Hex(0xFFD93C), Color::Hex(0xC98A12), 8.f, 0.3f}
                  : IconLook{Color::Hex(0x8A97A8), Color::Hex(0x4A5568), Color::Hex(0x2A3044), 8.f, 0.3f});
    c.Fill(Path::RoundedRect({92.f, 170.f, 72.f, 50.f}, 10.f), Color::Hex(0x8A97A8));
    for (float y : {184.f, 202.f}) c.Fill(Path::Rect({92.f, y, 72.f, 5.f}), Color::Hex(0x5E6A7E));
    c.Stroke(Path().MoveTo({110.f, 140.f}).LineTo({120.f, 100.f}).LineTo({136.f, 100.f}).LineTo({146.f, 140.f}), 6.f, lit ? Color::Hex(0xFF8A3C) : Color::Hex(0x2A3044));
}

void Glow(Canvas& c, const Material&, Vec2) {
    // The radius is half the box, so the glow reaches zero exactly at the edge and shows no square
    // border. On the way out, opacity goes from 0.95 to 0.6 at 55 percent of the radius.
    c.Fill(Path::Circle({128.f, 128.f}, 128.f), Paint::Radial({128.f, 128.f}, {128.f, 128.f}, {{0.f, Color::Hex(0xFFF6A8, 0.95f)}, {0.55f, Color::Hex(0xFFE066, 0.6f)}, {1.f, Color::Hex(0xFFE066, 0.f)}}));
}

void Clouds(Canvas& c, const Material&, Vec2 area) {
    c.Fill(Path::Rect({0.f, 0.f, area.x, area.y}), Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0xDFF4FF), Color::Hex(0xFFFFFF)));
    // Fourteen puffs fill a grid four columns wide: three full rows and two puffs in the last. On
    // a 1080 x 1920 area, i = 13 is column 1 of row 3, at (360, 1920). The radius follows the
    // width alone, so a taller area leaves more of the gradient visible between rows.
    for (int i = 0; i < 14; ++i) {
        float x = float(i % 4) * area.x / 3.f, y = float(i / 4) * area.y / 3.f;
        c.Fill(Path::Circle({x, y}, area.x * 0.28f), palette::White.WithAlpha(0.9f));
    }
}

void Roller(Canvas& c, const Material&, Vec2) {
    // The wire starts at (200, 90), inside the roll, which is painted later and hides that end.
    c.Stroke(Path().MoveTo({200.f, 90.f}).LineTo({226.f, 90.f}).LineTo({226.f, 150.f}).LineTo({128.f, 150.f}).LineTo({128.f, 180.f}), 12.f, Color::Hex(0x5E6A7E));
    c.Fill(Path::RoundedRect({108.f, 176.f, 40.f, 66.f}, 12.f), Color::Hex(0x8E5A33));
    Path roll = Path::RoundedRect({30.f, 50.f, 180.f, 80.f}, 30.f);
    IconShape(c, roll, 50.f, 130.f, {Color::Hex(0xFFB3C6), Color::Hex(0xFF5C93), Color::Hex(0xC9507E), 8.f, 0.3f});
    c.Fill(Path().MoveTo({50.f, 130.f}).QuadTo({60.f, 170.f}, {70.f, 130.f}).Close(), Color::Hex(0xFF5C93));
}

// Painted from back to front, with the arms over the ends of the seat. Arms and legs mirror each
// other about x = 128: the arms cover 20 to 60 and 196 to 236.
void Sofa(Canvas& c, const Material&, Vec2) {
    const IconLook look{Color::Hex(0x9AD4FF), Color::Hex(0x4A90E2), Color::Hex(0x2F5C9E), 8.f, 0.3f};
    IconShape(c, Path::RoundedRect({50.f, 60.f, 156.f, 90.f}, 26.f), 60.f, 150.f, look);     // back
    IconShape(c, Path::RoundedRect({30.f, 130.f, 196.f, 60.f}, 22.f), 130.f, 190.f, look);   // seat
    for (float x : {20.f, 196.f}) IconShape(c, Path::RoundedRect({x, 110.f, 40.f, 90.f}, 18.f), 110.f, 200.f, look);
    for (float x : {50.f, 190.f}) c.Fill(Path::RoundedRect({x, 196.f, 16.f, 30.f}, 6.f), Color::Hex(0x8E5A33));
}

}  // namespace

const engine::Drawing& SofaIcon() {
    static const engine::Drawing d{"SofaIcon", {kBox, kBox}, Sofa, std::vector<engine::DrawingInput>{}};
    return d;
}

const engine::Drawing& PaintRollerIcon() {
    static const engine::Drawing d{"PaintRollerIcon", {kBox, kBox}, Roller, std::vector<engine::DrawingInput>{}};
    return d;
}

const engine::Drawing& RoomArrowIcon(bool left) {
    // The draw function has no parameter for the direction, so each lambda fixes it. The lambdas
    // capture nothing, and both drawings are created on the first call, whichever side was asked
    // for.
    static const engine::Drawing l{"RoomArrowLeft", {kBox, kBox}, [](Canvas& c, const Material&, Vec2) { Arrow(c, true); }, std::vector<engine::DrawingInput>{}};
    static const engine::Drawing r{"RoomArrowRight", {kBox, kBox}, [](Canvas& c, const Material&, Vec2) { Arrow(c, false); }, std::vector<engine::DrawingInput>{}};
    return left ? l : r;
}
const engine::Drawing& MapIcon() {
    static const engine::Drawing d{"MapIcon", {kBox, kBox}, Map, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& SoapIcon() {
    static const engine::Drawing d{"SoapIcon", {kBox, kBox}, Soap, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& ShowerIcon() {
    static const engine::Drawing d{"ShowerIcon", {kBox, kBox}, Shower, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& BulbIcon(bool lit) {
    static const engine::Drawing on{"BulbOn", {kBox, kBox}, [](Canvas& c, const Material&, Vec2) { Bulb(c, true); }, std::vector<engine::DrawingInput>{}};
    static const engine::Drawing off{"BulbOff", {kBox, kBox}, [](Canvas& c, const Material&, Vec2) { Bulb(c, false); }, std::vector<engine::DrawingInput>{}};
    return lit ? on : off;
}
const engine::Drawing& NeedGlow() {
    static const engine::Drawing d{"NeedGlow", {kBox, kBox}, Glow, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& TransitionClouds() {
    // Has no size of its own; the painter scales its shapes to the area it receives.
    static const engine::Drawing d{"TransitionClouds", {0.f, 0.f}, Clouds, std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace pofo::art
