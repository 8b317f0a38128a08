// The icons of the five needs.
#include <tuple>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/Icons.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Paints the five need icons as layered vector shapes in the 128 unit box. An accessor at the end
// of the file hands one painter function to a Drawing, which runs it with a canvas. Later calls
// paint over earlier ones, so outlines, glosses and highlights depend on the order of the lines.
// The painters ignore the material and the last argument, which is why they can share one empty
// input list.
const std::vector<engine::DrawingInput> kNoNeedInputs;

void Energy(Canvas& c, const Material&, Vec2) {
    // Corners run clockwise or back as one closed outline; the same path serves as the shape here
    // and as the clip below.
    Path bolt = RoundedPolygon({{80.f, 8.f}, {28.f, 72.f}, {60.f, 72.f}, {44.f, 120.f}, {100.f, 50.f}, {68.f, 50.f}, {90.f, 8.f}}, 5.f);
    IconShape(c, bolt, 8.f, 120.f, {Color::Hex(0xFFF07A), Color::Hex(0xFFA51F), Color::Hex(0xB55A07)});
    c.PushClip(bolt);
    // This highlight runs along the sharp, unrounded left edge from (80, 8) to (28, 72). Without
    // the clip it would stick out past the rounded corners.
    c.Fill(Path::Polygon({{80.f, 8.f}, {28.f, 72.f}, {44.f, 72.f}, {90.f, 8.f}}), palette::White.WithAlpha(0.45f));
    c.PopClip();
}

void Cleanliness(Canvas& c, const Material&, Vec2) {
    Path drop;
    drop.MoveTo({60.f, 10.f});
    // The drop mirrors about x = 60. Below y = 80 it is close to a circle of radius 38, from (98,
    // 80) through (60, 118) to (22, 80); above that the sides draw in to the tip.
    drop.CubicTo({74.f, 34.f}, {98.f, 56.f}, {98.f, 80.f});
    drop.CubicTo({98.f, 101.f}, {81.f, 118.f}, {60.f, 118.f});
    drop.CubicTo({39.f, 118.f}, {22.f, 101.f}, {22.f, 80.f});
    drop.CubicTo({22.f, 56.f}, {46.f, 34.f}, {60.f, 10.f});
    drop.Close();
    IconShape(c, drop, 10.f, 118.f, {Color::Hex(0x9BE8FF), Color::Hex(0x2D8BEA), Color::Hex(0x1B4F9C)});
    Gloss(c, {44.f, 80.f}, {8.f, 17.f}, 15.f, 0.9f);
    c.Fill(Path::Circle({50.f, 103.f}, 4.f), palette::White.WithAlpha(0.8f));
    // The first entry spells out std::tuple to fix the element type; the other braces convert to
    // it. For the bubble at (100, 30) with r = 13, the small glint lands at (95.45, 25.45) with
    // radius 3.25.
    for (auto [x, y, r] : {std::tuple{100.f, 30.f, 13.f}, {112.f, 56.f, 8.f}, {88.f, 12.f, 6.f}}) {
        Path b = Path::Circle({x, y}, r);
        c.Shadow(b, Color{0.1f, 0.2f, 0.4f, 0.2f}, 2.f, {0.f, 3.f});
        c.Fill(b, Paint::Radial({x - r * 0.3f, y - r * 0.3f}, r * 1.3f, Color::Hex(0xFFFFFF), Color::Hex(0xBFE6FF)));
        c.Stroke(b, 3.f, Color::Hex(0x4F9BE0));
        c.Fill(Path::Circle({x - r * 0.35f, y - r * 0.35f}, r * 0.25f), palette::White);
    }
}

void Hunger(Canvas& c, const Material&, Vec2) {
    Path apple;
    apple.MoveTo({64.f, 40.f});
    apple.CubicTo({82.f, 26.f}, {114.f, 32.f}, {114.f, 68.f});
    apple.CubicTo({114.f, 100.f}, {90.f, 121.f}, {76.f, 119.f});
    apple.CubicTo({70.f, 118.f}, {58.f, 118.f}, {52.f, 119.f});
    apple.CubicTo({38.f, 121.f}, {14.f, 100.f}, {14.f, 68.f});
    apple.CubicTo({14.f, 32.f}, {46.f, 26.f}, {64.f, 40.f});
    apple.Close();
    Path stem = Path().MoveTo({63.f, 42.f}).QuadTo({62.f, 26.f}, {70.f, 12.f});
    // Two strokes on one path make an outlined stem: widths 13 and 7 leave 3 units of dark wood on
    // either side. The stem comes before the apple so that the fruit covers its lower end at y =
    // 42.
    c.Stroke(stem, 13.f, Color::Hex(0x5A3416));
    c.Stroke(stem, 7.f, Color::Hex(0x9A5F2C));
    IconShape(c, apple, 30.f, 120.f, {Color::Hex(0xFF7A6E), Color::Hex(0xD8243A), Color::Hex(0x8A1424)});
    Gloss(c, {38.f, 62.f}, {9.f, 18.f}, 20.f, 0.85f);
    Path leaf;
    leaf.MoveTo({70.f, 28.f});
    leaf.CubicTo({78.f, 10.f}, {98.f, 8.f}, {108.f, 14.f});
    leaf.CubicTo({100.f, 30.f}, {84.f, 36.f}, {70.f, 28.f});
    leaf.Close();
    // Stroked before the fill, which covers the inner half and leaves 4 units of edge outside the
    // leaf.
    c.Stroke(leaf, 8.f, Color::Hex(0x2D6B1F));
    c.Fill(leaf, Paint::Linear({70.f, 28.f}, {108.f, 14.f}, Color::Hex(0x5FC13E), Color::Hex(0x9BE36A)));
    c.Stroke(Path().MoveTo({74.f, 26.f}).QuadTo({88.f, 18.f}, {102.f, 15.f}), 2.5f, Color::Hex(0x3E8A2A));
}

void Health(Canvas& c, const Material&, Vec2) {
    Path heart;
    heart.MoveTo({64.f, 114.f});
    // The left half runs up to the notch at (64, 34), and the right half mirrors it about x = 64;
    // move control points in pairs to keep the heart even.
    heart.CubicTo({22.f, 88.f}, {8.f, 62.f}, {10.f, 42.f});
    heart.CubicTo({12.f, 20.f}, {44.f, 8.f}, {64.f, 34.f});
    heart.CubicTo({84.f, 8.f}, {116.f, 20.f}, {118.f, 42.f});
    heart.CubicTo({120.f, 62.f}, {106.f, 88.f}, {64.f, 114.f});
    heart.Close();
    IconShape(c, heart, 14.f, 114.f, {Color::Hex(0xFF8FAE), Color::Hex(0xE5264F), Color::Hex(0x961537)});
    Gloss(c, {36.f, 40.f}, {14.f, 9.f}, -40.f, 0.9f);
    Path cross = Path::RoundedRect({55.f, 44.f, 18.f, 46.f}, 5.f);
    // Both bars are centred on (64, 67). Joined in one path they cast a single shadow, so neither
    // bar darkens the other.
    cross.Append(Path::RoundedRect({41.f, 58.f, 46.f, 18.f}, 5.f));
    c.Shadow(cross, Color{0.5f, 0.f, 0.1f, 0.35f}, 2.f, {0.f, 3.f});
    c.Fill(cross, palette::White);
}

void Happiness(Canvas& c, const Material&, Vec2) {
    Path face = Path::Circle({64.f, 64.f}, 52.f);
    IconShape(c, face, 12.f, 116.f, {Color::Hex(0xFFEA70), Color::Hex(0xFFB020), Color::Hex(0xB86A06)});
    Gloss(c, {44.f, 34.f}, {16.f, 9.f}, -30.f, 0.85f);
    for (float x : {46.f, 82.f}) {
        c.Fill(Path::Ellipse({x, 56.f}, {7.f, 10.f}), palette::Ink);
        c.Fill(Path::Circle({x + 2.f, 52.f}, 2.6f), palette::White);
        // Cheeks sit 10 units outside the eyes: x = 46 gives 36 and x = 82 gives 92. The eye
        // glints shift right on both sides, as if lit from one place.
        c.Fill(Path::Ellipse({x + (x < 64.f ? -10.f : 10.f), 76.f}, {9.f, 5.f}), palette::Blush.WithAlpha(0.55f));
    }
    Path smile;
    smile.MoveTo({40.f, 76.f});
    smile.QuadTo({64.f, 106.f}, {88.f, 76.f});
    // The way back is a shallower curve, which leaves a crescent. At the middle the lower lip
    // reaches y = 91 and the upper one y = 82, so the mouth is 9 units deep before the stroke
    // thickens it.
    smile.QuadTo({64.f, 88.f}, {40.f, 76.f});
    smile.Close();
    c.Stroke(smile, 7.f, palette::Ink);
    c.Fill(smile, palette::Ink);
}

}  // namespace

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference. The other four accessors work the same way.
const engine::Drawing& EnergyIcon() {
    static const engine::Drawing d{"EnergyIcon", {kIconDesign, kIconDesign}, Energy, kNoNeedInputs};
    return d;
}

const engine::Drawing& CleanlinessIcon() {
    static const engine::Drawing d{"CleanlinessIcon", {kIconDesign, kIconDesign}, Cleanliness, kNoNeedInputs};
    return d;
}

const engine::Drawing& HungerIcon() {
    static const engine::Drawing d{"HungerIcon", {kIconDesign, kIconDesign}, Hunger, kNoNeedInputs};
    return d;
}

const engine::Drawing& HealthIcon() {
    static const engine::Drawing d{"HealthIcon", {kIconDesign, kIconDesign}, Health, kNoNeedInputs};
    return d;
}

const engine::Drawing& HappinessIcon() {
    static const engine::Drawing d{"HappinessIcon", {kIconDesign, kIconDesign}, Happiness, kNoNeedInputs};
    return d;
}

}  // namespace pofo::art
