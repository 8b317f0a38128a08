/*
 * Draws the shell's backdrop and icons as vector art: a paint function for each picture, and an
 * accessor that wraps it in a Drawing. The accessors keep that Drawing in a function-local static,
 * built on the first call and returned by reference afterwards, so callers share one object. The
 * paint functions ignore the material and keep no state, so a picture comes out the same each time
 * it is painted at a given size. Later shapes cover earlier ones, which makes the order of calls
 * part of each picture.
 */
#include "game/ui/ShellArt.h"

#include <cmath>
#include <vector>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

constexpr Color kOutline = Color::Hex(0x3A2A5C);

// The gradient follows the given area, but the bubbles and twinkles stand at fixed coordinates
// meant for the 1080 by 1920 size in LoadingBackdrop. Changing that size alone would misplace
// them.
void Backdrop(Canvas& c, const Material&, Vec2 area) {
    RectF all{0.f, 0.f, area.x, area.y};
    c.Fill(Path::Rect(all), Paint::Linear({0.f, 0.f}, {0.f, area.y},
                                          {{0.f, Color::Hex(0xB9A7F5)}, {0.55f, Color::Hex(0xF4B8D8)}, {1.f, Color::Hex(0xFFE0B8)}}));
    // Bubbles: fixed places so the picture never changes between runs.
    struct Bubble { float x, y, r, a; };
    const Bubble bubbles[] = {{140, 260, 90, 0.16f}, {930, 420, 130, 0.12f}, {220, 1500, 150, 0.1f},
                              {880, 1680, 110, 0.14f}, {540, 120, 60, 0.12f}, {80, 980, 70, 0.12f},
                              {1010, 1120, 80, 0.13f}, {640, 1820, 70, 0.12f}};
    for (const Bubble& b : bubbles) {
        // The gradient's centre is shifted up and left by 0.3 of the radius, as if lit from there.
        // Opacity falls from 1.8 to 0.4 times a: 0.16 gives 0.288 fading to 0.064. Keep a below
        // about 0.55, or the first value passes 1.
        c.Fill(Path::Circle({b.x, b.y}, b.r),
               Paint::Radial({b.x - b.r * 0.3f, b.y - b.r * 0.3f}, b.r * 1.3f, palette::White.WithAlpha(b.a * 1.8f),
                             palette::White.WithAlpha(b.a * 0.4f)));
        c.Stroke(Path::Circle({b.x, b.y}, b.r), 4.f, palette::White.WithAlpha(b.a * 1.5f));
    }
    const Vec2 twinkles[] = {{300, 420}, {780, 250}, {960, 860}, {130, 1260}, {860, 1380}, {420, 1720}, {620, 600}};
    float size = 18.f;
    for (Vec2 t : twinkles) {
        c.Fill(Sparkle(t, size), palette::White.WithAlpha(0.85f));
        // Varies the sizes without randomness: the seven twinkles get 18, 23, 28, 33, 16, 21 and
        // 26.
        size = size > 30.f ? 16.f : size + 5.f;
    }
}

void Gear(Canvas& c, const Material&, Vec2) {
    Path teeth = Path::Star({64.f, 64.f}, 56.f, 44.f, 8, 22.5f, 0.35f);
    IconShape(c, teeth, 8.f, 120.f, {Color::Hex(0xF2F4FF), Color::Hex(0xB9C2E6), kOutline, 6.f, 0.f});
    // The 12-wide stroke covers radii 12 to 24; the fill drawn next hides its inner half and
    // leaves a dark ring from 18 to 24.
    c.Stroke(Path::Circle({64.f, 64.f}, 18.f), 12.f, kOutline);
    c.Fill(Path::Circle({64.f, 64.f}, 18.f), Color::Hex(0x8EC9FF));
}

void Note(Canvas& c, const Material&, Vec2) {
    IconLook look{Color::Hex(0xFF9EC7), Color::Hex(0xE0508F), kOutline, 5.f, 0.2f};
    // Heads, stems and beam go into one path, so IconShape handles the note as a single shape.
    Path p;
    p.Append(Path::Ellipse({40.f, 96.f}, {20.f, 15.f}));
    p.Append(Path::Ellipse({96.f, 84.f}, {20.f, 15.f}));
    p.Append(Path::Rect({52.f, 28.f, 10.f, 68.f}));
    p.Append(Path::Rect({108.f, 16.f, 10.f, 68.f}));
    // The beam's ends line up with the outer sides of the stems, at x = 52 and 108 + 10 = 118.
    p.Append(Path::Polygon({{52.f, 28.f}, {118.f, 12.f}, {118.f, 32.f}, {52.f, 48.f}}));
    IconShape(c, p, 12.f, 112.f, look);
}

void Speaker(Canvas& c, const Material&, Vec2) {
    IconLook look{Color::Hex(0xA8E6FF), Color::Hex(0x3C9BE0), kOutline, 5.f, 0.2f};
    Path body = RoundedPolygon({{16, 46}, {42, 46}, {74, 18}, {74, 110}, {42, 82}, {16, 82}}, 6.f);
    IconShape(c, body, 18.f, 110.f, look);
    Path wave;
    // Both waves are arcs about the cone's mouth at (74, 64), opening to the right. With radii 22
    // and 42 and strokes 9 wide, a gap of 11 stays between them.
    wave.ArcTo({74.f, 64.f}, {22.f, 22.f}, -50.f, 50.f);
    c.Stroke(wave, 9.f, kOutline);
    Path wave2;
    wave2.ArcTo({74.f, 64.f}, {42.f, 42.f}, -50.f, 50.f);
    c.Stroke(wave2, 9.f, kOutline);
}

void Ad(Canvas& c, const Material&, Vec2) {
    Path screen = Path::RoundedRect({10.f, 22.f, 108.f, 84.f}, 18.f);
    IconShape(c, screen, 22.f, 106.f, {Color::Hex(0xFFFFFF), Color::Hex(0xFFE2B8), kOutline, 5.f, 0.2f});
    // Centred on y = 64 like the screen, whose middle is 22 + 84 / 2.
    Path play = RoundedPolygon({{50.f, 42.f}, {88.f, 64.f}, {50.f, 86.f}}, 6.f);
    c.Fill(play, Color::Hex(0xFF7A45));
    c.Stroke(play, 4.f, kOutline);
}

void Gift(Canvas& c, const Material&, Vec2) {
    IconLook box{Color::Hex(0x8FE39A), Color::Hex(0x34B24C), kOutline, 6.f, 0.25f};
    Path body = Path::RoundedRect({22.f, 56.f, 84.f, 58.f}, 8.f);
    IconShape(c, body, 56.f, 114.f, box);
    // Drawn after the body and reaching down to 64, past the body's top at 56, so it hides that
    // edge. It also overhangs the body by 8 on each side.
    Path lid = Path::RoundedRect({14.f, 40.f, 100.f, 24.f}, 8.f);
    IconShape(c, lid, 40.f, 64.f, {Color::Hex(0xA8F0B0), Color::Hex(0x4CC760), kOutline, 6.f, 0.f});
    const Color ribbon = Color::Hex(0xFF5C93);
    // Runs from the lid's top at 40 to the body's bottom at 114, so it has to come after both.
    c.Fill(Path::Rect({56.f, 40.f, 16.f, 74.f}), ribbon);
    c.Stroke(Path::Rect({56.f, 40.f, 16.f, 74.f}), 4.f, kOutline);
    // The bow: two loops over the lid.
    for (float side : {-1.f, 1.f}) {
        // Turns the loop about its own centre: the rightmost matrix moves the centre to the
        // origin, the next rotates, the last moves it back. The sign of side mirrors both position
        // and angle, giving centres at x = 47 and 81.
        Path loop = Path::Ellipse({64.f + side * 17.f, 28.f}, {17.f, 11.f}).Transformed(
            engine::Affine2::Translate({64.f + side * 17.f, 28.f}) * engine::Affine2::Rotate(side * 25.f) *
            engine::Affine2::Translate({-(64.f + side * 17.f), -28.f}));
        c.Fill(loop, Paint::Linear({0.f, 16.f}, {0.f, 40.f}, Color::Hex(0xFF9EC7), ribbon));
        c.Stroke(loop, 5.f, kOutline);
    }
    // The knot comes after the loops to cover the place where they meet at x = 64.
    c.Fill(Path::Circle({64.f, 36.f}, 8.f), ribbon);
    c.Stroke(Path::Circle({64.f, 36.f}, 8.f), 4.f, kOutline);
    c.Fill(Sparkle({104.f, 24.f}, 10.f), palette::Gold);
}

void Globe(Canvas& c, const Material&, Vec2) {
    Path ball = Path::Circle({64.f, 64.f}, 50.f);
    IconShape(c, ball, 14.f, 114.f, {Color::Hex(0xA8E6FF), Color::Hex(0x3C9BE0), kOutline, 6.f, 0.25f});
    // Keeps the land inside the ball. The clip must be popped before the outline is stroked, or
    // the outer half of that stroke would be cut off.
    c.PushClip(ball);
    // Two soft continents.
    Path land = Path::Ellipse({46.f, 52.f}, {22.f, 16.f});
    land.Append(Path::Ellipse({84.f, 86.f}, {20.f, 14.f}));
    c.Fill(land, Paint::Linear({0.f, 30.f}, {0.f, 100.f}, Color::Hex(0x9BE58F), Color::Hex(0x4CB84C)));
    c.PopClip();
    const Color line = kOutline.WithAlpha(0.55f);
    c.Stroke(Path::Ellipse({64.f, 64.f}, {22.f, 50.f}), 4.f, line);
    // A rectangle only 0.5 high, stroked 4 wide, serves as the straight equator across the ball's
    // full width.
    c.Stroke(Path::Rect({14.f, 62.f, 100.f, 0.5f}), 4.f, line);
    Path north, south;
    north.ArcTo({64.f, 64.f}, {44.f, 44.f}, -150.f, -30.f);
    south.ArcTo({64.f, 64.f}, {44.f, 44.f}, 30.f, 150.f);
    // The arcs are moved 10 towards the middle, so the northern one peaks at y = 30 instead of 20,
    // clear of the rim.
    c.Stroke(north.Transformed(engine::Affine2::Translate({0.f, 10.f})), 4.f, line);
    c.Stroke(south.Transformed(engine::Affine2::Translate({0.f, -10.f})), 4.f, line);
    // The rim is stroked again because the land and the grid lines have been painted over its
    // inner side.
    c.Stroke(ball, 6.f, kOutline);
    Gloss(c, {44.f, 36.f}, {16.f, 9.f}, -35.f, 0.85f);
}

void Dots(Canvas& c, const Material&, Vec2) {
    constexpr int kDots = 10;
    for (int i = 0; i < kDots; ++i) {
        // Angles start at the top and run clockwise, as y grows downwards. Size and opacity fall
        // with i: the first dot has radius 13 and is opaque, the last has t = 0.1, so radius 7.6
        // and opacity 0.28. The float conversion matters, since integer division would put all the
        // dots in one place.
        float a = float(i) / kDots * 6.2831853f;
        Vec2 at{64.f + 46.f * std::sin(a), 64.f - 46.f * std::cos(a)};
        float t = 1.f - float(i) / kDots;
        c.Fill(Path::Circle(at, 7.f + 6.f * t), Color::Hex(0xFF7A45).WithAlpha(0.2f + 0.8f * t));
    }
}

}  // namespace

const engine::Drawing& LoadingBackdrop() {
    static const engine::Drawing d{"LoadingBackdrop", {1080.f, 1920.f}, Backdrop, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& GearIcon() {
    static const engine::Drawing d{"GearIcon", {128.f, 128.f}, Gear, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& MusicIcon() {
    static const engine::Drawing d{"MusicIcon", {128.f, 128.f}, Note, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& SpeakerIcon() {
    static const engine::Drawing d{"SpeakerIcon", {128.f, 128.f}, Speaker, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& AdIcon() {
    static const engine::Drawing d{"AdIcon", {128.f, 128.f}, Ad, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& GiftIcon() {
    static const engine::Drawing d{"GiftIcon", {128.f, 128.f}, Gift, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& GlobeIcon() {
    static const engine::Drawing d{"GlobeIcon", {128.f, 128.f}, Globe, std::vector<engine::DrawingInput>{}};
    return d;
}
const engine::Drawing& Spinner() {
    static const engine::Drawing d{"Spinner", {128.f, 128.f}, Dots, std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace pofo::art
