/*
 * Paints the city map, the hazy backdrop and a drifting cloud from plain shapes. Each public
 * function hands out one static Drawing that pairs a design size with a painter function, and the
 * painter fills paths on the canvas it is given. Painting runs back to front, so the order of
 * calls decides what covers what. The map and the backdrop share no layout table: the backdrop
 * repeats the map's street and park coordinates as literals, so the two sets have to change
 * together.
 */
#include "game/home/CityArt.h"

#include <cmath>
#include <tuple>

#include "game/art/ArtKit.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// The map's design box. The backdrop uses the same width but is taller, and holds the map's height
// again as its own cityBottom.
constexpr float kW = 1080.f, kH = 1920.f;

// Streets are given by their centre lines and are 100 wide, so the one at y 520 covers 470 to 570.
// The vertical streets come second: at a crossing their asphalt hides the horizontal dashes and
// their own dashes run through.
void Roads(Canvas& c) {
    const Color asphalt = Color::Hex(0x5B6170), line = Color::Hex(0xFFF1A8);
    for (float y : {520.f, 1100.f, 1640.f}) {
        c.Fill(Path::Rect({0.f, y - 50.f, kW, 100.f}), asphalt);
        // Dashes are 60 long and start every 120, which leaves gaps of 60. The last one starts at
        // 980 and ends at 1040, inside the width.
        for (float x = 20.f; x < kW; x += 120.f) c.Fill(Path::RoundedRect({x, y - 6.f, 60.f, 12.f}, 6.f), line);
    }
    for (float x : {180.f, 760.f}) {
        c.Fill(Path::Rect({x - 50.f, 0.f, 100.f, kH}), asphalt);
        for (float y = 20.f; y < kH; y += 120.f) c.Fill(Path::RoundedRect({x - 6.f, y, 12.f, 60.f}, 6.f), line);
    }
}

// `base` is the middle of the building's foot, so the walls grow upward from it. With base (470,
// 460) and size (150, 260) they span x 395 to 545 and y 200 to 460, and the roof's peak is at 200
// - 52.5 = 147.5.
void Building(Canvas& c, Vec2 base, Vec2 size, Color wall, Color roof) {
    RectF r{base.x - size.x / 2, base.y - size.y, size.x, size.y};
    c.Shadow(Path::Rect(r), Color{0.f, 0.f, 0.f, 0.35f}, 10.f, {10.f, 14.f});
    c.Fill(Path::Rect(r), Paint::Linear({r.x, 0.f}, {r.Right(), 0.f}, Shade(wall, 0.1f), Shade(wall, -0.12f)));
    c.Fill(Path::Polygon({{r.x - 14.f, r.y}, {base.x, r.y - size.x * 0.35f}, {r.Right() + 14.f, r.y}}), roof);
    // The limits keep each 28 x 32 window inside the walls: the last may start just short of 30
    // from the right edge or 50 from the foot. The 150 x 260 building gets columns at 413, 459 and
    // 505 and rows at 224, 280, 336 and 392.
    for (float y = r.y + 24.f; y < r.Bottom() - 50.f; y += 56.f)
        for (float x = r.x + 18.f; x < r.Right() - 30.f; x += 46.f) c.Fill(Path::RoundedRect({x, y, 28.f, 32.f}, 4.f), Color::Hex(0xCFEFFF));
    // The door comes after the windows because it can overlap the lowest row: in that same
    // building the row at 392 reaches down to 424, while the door starts at 410.
    c.Fill(Path::RoundedRect({base.x - 18.f, base.y - 50.f, 36.f, 50.f}, 6.f), Shade(wall, -0.4f));
}

// Fills the lawn, then the pond, then nine trees that may overlap the pond and one another. `r`
// must be wider and taller than 80, since the scatter below divides by what is left after the
// margins.
void Park(Canvas& c, RectF r) {
    c.Fill(Path::RoundedRect(r, 40.f), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Color::Hex(0x8ED66B), Color::Hex(0x5CB85A)));
    c.Fill(Path::Ellipse(r.Center(), {r.w * 0.25f, r.h * 0.18f}), Color::Hex(0x6CC3FF));
    for (int i = 0; i < 9; ++i) {
        // Multiples of 97 and 61, wrapped by the free width and height, scatter the trees the same
        // way on every redraw. In the 240 x 440 park tree 2 gets 194 mod 160 = 34 across and 122
        // down. Centres stay at least 40 from the edges, so the crowns of radius 30 and their
        // offset shadows fit on the lawn.
        Vec2 p{r.x + 40.f + std::fmod(i * 97.f, r.w - 80.f), r.y + 40.f + std::fmod(i * 61.f, r.h - 80.f)};
        c.Fill(Path::Circle({p.x + 6.f, p.y + 8.f}, 30.f), Color{0.f, 0.f, 0.f, 0.2f});
        c.Fill(Path::Circle(p, 30.f), Paint::Radial({p.x - 10.f, p.y - 10.f}, 40.f, Color::Hex(0x7EDB5E), Color::Hex(0x2F7D3A)));
    }
}

// Like Building, it grows upward from the middle of its foot, but at a fixed size: walls 320 wide
// and 200 high, with the roof's peak 150 above them.
void Home(Canvas& c, Vec2 base) {
    c.Fill(Path::Ellipse({base.x, base.y + 10.f}, {200.f, 40.f}), Color{0.f, 0.f, 0.f, 0.25f});
    RectF r{base.x - 160.f, base.y - 200.f, 320.f, 200.f};
    c.Fill(Path::Rect(r), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Color::Hex(0xFFE2C6), Color::Hex(0xF2C29A)));
    // The eaves reach 30 past each wall and 10 below the wall's top, so the roof, filled after the
    // wall, covers the seam.
    Path roof = Path::Polygon({{r.x - 30.f, r.y + 10.f}, {base.x, r.y - 150.f}, {r.Right() + 30.f, r.y + 10.f}});
    c.Fill(roof, Color::Hex(0xD6455B));
    c.Stroke(roof, 8.f, Color::Hex(0x9E2F3F));
    c.Fill(Path::RoundedRect({base.x - 30.f, base.y - 90.f, 60.f, 90.f}, 10.f), Color::Hex(0x8E5A33));
    // The right window starts 90 before the wall's end, its own width of 60 plus the 30 margin
    // that the left one has.
    for (float x : {r.x + 30.f, r.Right() - 90.f}) c.Fill(Path::RoundedRect({x, r.y + 40.f, 60.f, 60.f}, 8.f), Color::Hex(0x9AD4FF));
    c.Fill(Path::Circle({base.x, r.y - 50.f}, 26.f), Color::Hex(0xFFE066));  // a round attic window
}

// Everything is placed from the wall rectangle `r`, or from the window inside it, so the whole
// shop moves with `base`. The wall goes first and the awning, window, shirt, door and sign are
// layered over it.
void Shop(Canvas& c, Vec2 base) {
    c.Fill(Path::Ellipse({base.x, base.y + 10.f}, {190.f, 36.f}), Color{0.f, 0.f, 0.f, 0.25f});
    RectF r{base.x - 150.f, base.y - 230.f, 300.f, 230.f};
    c.Fill(Path::Rect(r), Paint::Linear({0.f, r.y}, {0.f, r.Bottom()}, Color::Hex(0xB79CFF), Color::Hex(0x8C6FE0)));
    // Striped awning over a shop window with a shirt on show.
    for (int i = 0; i < 6; ++i)
        c.Fill(Path::Rect({r.x - 10.f + i * 53.f, r.y + 20.f, 53.f, 60.f}), i % 2 ? palette::White : Color::Hex(0xFF5C93));
    // The shirt's points are offsets from this window, between 20 and 140 across and 20 and 100
    // down, so they stay inside its 160 x 110 pane.
    RectF window{r.x + 20.f, r.y + 100.f, 160.f, 110.f};
    c.Fill(Path::RoundedRect(window, 8.f), Color::Hex(0xDFF4FF));
    Path shirt = Path::Polygon({{window.x + 50.f, window.y + 20.f}, {window.x + 110.f, window.y + 20.f}, {window.x + 140.f, window.y + 45.f},
                                {window.x + 120.f, window.y + 60.f}, {window.x + 110.f, window.y + 50.f}, {window.x + 110.f, window.y + 100.f},
                                {window.x + 50.f, window.y + 100.f}, {window.x + 50.f, window.y + 50.f}, {window.x + 40.f, window.y + 60.f},
                                {window.x + 20.f, window.y + 45.f}});
    c.Fill(shirt, Color::Hex(0xFFC93C));
    c.Fill(Path::RoundedRect({r.Right() - 100.f, r.y + 110.f, 70.f, 120.f}, 8.f), Color::Hex(0x5A3A8A));
    // The sign is 50 high and starts 40 above the wall's top, so its lowest 10 overlap the wall
    // and it looks attached.
    c.Fill(Path::RoundedRect({r.x + 40.f, r.y - 40.f, 220.f, 50.f}, 14.f), palette::Gold);
}

// The map's painter. The river comes before the streets, so the vertical ones cross over it; the
// buildings come after streets and parks because some stand partly on them.
void City(Canvas& c, const engine::Material&, Vec2) {
    c.Fill(Path::Rect({0.f, 0.f, kW, kH}), Paint::Linear({0.f, 0.f}, {0.f, kH}, Color::Hex(0xBDE7A4), Color::Hex(0x9ED38A)));
    // The river across the top.
    Path river;
    // The outline runs along the upper bank from left to right, drops down the right edge and
    // comes back along the lower bank, so closing it gives one filled band.
    river.MoveTo({0.f, 160.f}).CubicTo({300.f, 80.f}, {700.f, 300.f}, {kW, 200.f}).LineTo({kW, 320.f}).CubicTo({700.f, 420.f}, {300.f, 200.f}, {0.f, 290.f}).Close();
    c.Fill(river, Paint::Linear({0.f, 100.f}, {0.f, 400.f}, Color::Hex(0x6CC3FF), Color::Hex(0x3F8FD8)));
    Roads(c);
    Park(c, {820.f, 600.f, 240.f, 440.f});
    Park(c, {250.f, 1180.f, 170.f, 380.f});
    // Each row holds the foot's x and y, the width, the height, the wall colour and the roof
    // colour. The feet at 460, 1040 and 1580 sit 10 above the upper edges of the streets at 520,
    // 1100 and 1640.
    const std::tuple<float, float, float, float, uint32_t, uint32_t> town[] = {
        {470.f, 460.f, 150.f, 260.f, 0xFFD27F, 0x8E5A33}, {620.f, 460.f, 110.f, 200.f, 0x9AD4FF, 0x2F6FB8},
        {470.f, 1040.f, 180.f, 320.f, 0xF3ECE4, 0x6B7A8C}, {640.f, 1040.f, 120.f, 220.f, 0xFFB3C6, 0xD6455B},
        {900.f, 1580.f, 200.f, 300.f, 0xD5DCE6, 0x3F495A}, {70.f, 1580.f, 100.f, 200.f, 0xFFE066, 0xB77A4A},
        {70.f, 1040.f, 100.f, 260.f, 0xBFDDB4, 0x2F7D3A}, {960.f, 460.f, 140.f, 220.f, 0xFFD27F, 0xD6455B}};
    for (auto [x, y, w, h, wall, roof] : town) Building(c, {x, y}, {w, h}, Color::Hex(wall), Color::Hex(roof));
    // The shop at (290, 720) has walls over x 140 to 440 and y 490 to 720, which covers part of
    // the crossing at (180, 520). Painted before Roads, it would have asphalt across it.
    Shop(c, kCityShopSpot);
    Home(c, kCityHomeSpot);
    // Clouds drifting over the map.
    for (auto [x, y, s] : {std::tuple{200.f, 420.f, 1.f}, {860.f, 1300.f, 0.8f}}) {
        // `s` scales the offsets and the radii alike, so the smaller cloud keeps its shape. The
        // three parts are joined into one path and filled once; separate fills at 0.75 alpha would
        // look denser where they overlap.
        Path cloud = Path::Ellipse({x, y}, {110.f * s, 40.f * s});
        cloud.Append(Path::Circle({x - 40.f * s, y - 24.f * s}, 46.f * s));
        cloud.Append(Path::Circle({x + 34.f * s, y - 34.f * s}, 56.f * s));
        c.Fill(cloud, palette::White.WithAlpha(0.75f));
    }
}

void Backdrop(Canvas& c, const engine::Material&, Vec2) {
    // The bottom 1080 units sit over the house's roofs; the top 1920 where the city shows.
    const float cityBottom = 1920.f;
    c.Fill(Path::Rect({0.f, cityBottom, kW, kCityBackdropHeight - cityBottom}),
           Paint::Linear({0.f, cityBottom}, {0.f, kCityBackdropHeight}, Color::Hex(0x8FD3FF), Color::Hex(0xD8F1FF)));
    // Far roofs along the bottom edge, the house's among them.
    for (auto [x, w, h, col] : {std::tuple{60.f, 200.f, 160.f, 0xB7C9E8u}, {300.f, 160.f, 240.f, 0xA9BDE0u}, {520.f, 240.f, 130.f, 0xC3D3EEu},
                                {800.f, 180.f, 210.f, 0xB0C4E4u}}) {
        // Heights are measured up from the bottom edge at 3000: a house 160 high starts at y 2840
        // and its roof peaks at 2780.
        RectF r{x, kCityBackdropHeight - h, w, h};
        c.Fill(Path::Rect(r), Color::Hex(col));
        c.Fill(Path::Polygon({{r.x - 10.f, r.y}, {r.x + w / 2, r.y - 60.f}, {r.Right() + 10.f, r.y}}), Shade(Color::Hex(col), -0.12f));
    }
    // The town far below, seen through haze: soft ground, pale streets, the park's green.
    RectF town{0.f, 0.f, kW, cityBottom};
    c.Fill(Path::Rect(town), Paint::Linear({0.f, 0.f}, {0.f, cityBottom}, Color::Hex(0xC9E9B8), Color::Hex(0xB4DDA2)));
    // The centre lines and widths are those of Roads, and the two parks below match the rectangles
    // in City, so the faint town lines up with the map.
    for (float y : {520.f, 1100.f, 1640.f}) c.Fill(Path::Rect({0.f, y - 50.f, kW, 100.f}), Color::Hex(0xD9DDE6));
    for (float x : {180.f, 760.f}) c.Fill(Path::Rect({x - 50.f, 0.f, 100.f, cityBottom}), Color::Hex(0xD9DDE6));
    c.Fill(Path::RoundedRect({820.f, 600.f, 240.f, 440.f}, 40.f), Color::Hex(0xA6D98F));
    c.Fill(Path::RoundedRect({250.f, 1180.f, 170.f, 380.f}, 40.f), Color::Hex(0xA6D98F));
    // Haze thickening toward the sky, so the two halves meet softly.
    c.Fill(Path::Rect({0.f, cityBottom - 500.f, kW, 500.f}), Paint::Linear({0.f, cityBottom - 500.f}, {0.f, cityBottom}, Color::Hex(0xD8F1FF, 0.f), Color::Hex(0xBFE6FF)));
    // This veil goes last so that it pales the ground, streets, parks and haze alike; it stops at
    // the town's lower edge and leaves the sky as it is.
    c.Fill(Path::Rect(town), Color::Hex(0xFFFFFF, 0.25f));
}

// The circle at (340, 120) with radius 120 just touches the top of the 600 x 300 box, so it has no
// room to move up.
void Cloud(Canvas& c, const engine::Material&, Vec2) {
    Path cloud = Path::Ellipse({300.f, 200.f}, {250.f, 80.f});
    cloud.Append(Path::Circle({200.f, 150.f}, 100.f));
    cloud.Append(Path::Circle({340.f, 120.f}, 120.f));
    cloud.Append(Path::Circle({450.f, 170.f}, 80.f));
    c.Fill(cloud, Paint::Linear({0.f, 0.f}, {0.f, 290.f}, palette::White, Color::Hex(0xE3F2FF)));
}

}  // namespace

const engine::Drawing& CityBackdrop() {
    // Built on the first call and then shared, so callers get a reference to the same object each
    // time. The input list is empty because the painter reads nothing from its material.
    static const engine::Drawing d{"CityBackdrop", {kW, kCityBackdropHeight}, Backdrop, std::vector<engine::DrawingInput>{}};
    return d;
}

const engine::Drawing& DriftingCloud() {
    static const engine::Drawing d{"DriftingCloud", {600.f, 300.f}, Cloud, std::vector<engine::DrawingInput>{}};
    return d;
}

const engine::Drawing& CityMap() {
    static const engine::Drawing d{"CityMap", {kW, kH}, City, std::vector<engine::DrawingInput>{}};
    return d;
}

}  // namespace pofo::art
