// The customizable pieces of the laboratory, the games room and the hall, each in its
// variants, drawn where they stand in their room's 1080 x 1920 box.
#include <array>
#include <cmath>
#include <tuple>

#include "game/art/ArtKit.h"
#include "game/home/HouseFurnitureArt.h"
#include "game/home/HouseRoomPieces.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// The variant changes only the brew's two colours; fire, pot and rim stay the same. Shapes are
// painted back to front, so the order matters: the flames come first and the pot then hides their
// tips. The middle flame reaches y 1340 while the pot's bottom is at 1420, which leaves its lowest
// 40 units in view.
void Cauldron(Canvas& c, int variant) {
    // Green, violet and pink brews.
    const std::array<std::array<Color, 2>, 3> brews{{{Color::Hex(0x7CFF6B), Color::Hex(0xB8FFA8)},
                                                    {Color::Hex(0xB06BFF), Color::Hex(0xDCC2FF)},
                                                    {Color::Hex(0xFF5C93), Color::Hex(0xFFB3CC)}}};
    // Look falls back to index 0, so a variant of -1 or 3 gives the green brew instead of reading
    // past the array.
    const auto& brew = Look(brews, variant);
    const Vec2 base{890.f, 1460.f};
    GroundShadow(c, base, {180.f, 26.f}, 0.4f);
    // The first entry spells out std::tuple so that the list's type can be deduced; the bare
    // braces after it convert to that type. Its colour is a plain int, hence the cast before
    // Color::Hex.
    for (auto [dx, h, col] : {std::tuple{-60.f, 90.f, 0xFF8A3C}, {0.f, 120.f, 0xFFB23C}, {60.f, 90.f, 0xFF8A3C}}) {
        Path flame;
        flame.MoveTo({base.x + dx - 30.f, base.y}).QuadTo({base.x + dx - 30.f, base.y - h * 0.6f}, {base.x + dx, base.y - h})
            .QuadTo({base.x + dx + 30.f, base.y - h * 0.6f}, {base.x + dx + 30.f, base.y}).Close();
        c.Fill(flame, Color::Hex(uint32_t(col)));
    }
    Path pot;
    pot.MoveTo({base.x - 170.f, base.y - 260.f}).CubicTo({base.x - 200.f, base.y - 60.f}, {base.x - 100.f, base.y - 40.f}, {base.x, base.y - 40.f})
        .CubicTo({base.x + 100.f, base.y - 40.f}, {base.x + 200.f, base.y - 60.f}, {base.x + 170.f, base.y - 260.f}).Close();
    c.Fill(pot, Paint::Linear({base.x - 180.f, 0.f}, {base.x + 180.f, 0.f}, Color::Hex(0x4A4F63), Color::Hex(0x23263A)));
    c.Fill(Path::Ellipse({base.x, base.y - 260.f}, {185.f, 40.f}), Color::Hex(0x23263A));
    // The brew is 25 narrower than the rim at either side and drawn over it, so a dark ring of the
    // rim stays visible.
    c.Fill(Path::Ellipse({base.x, base.y - 262.f}, {160.f, 30.f}), brew[0]);
    // Offsets count from the foot of the pot, not from the brew, whose surface lies about 260 up.
    // The highest bubble tops out at 1460 - 360 - 14 = 1086, just inside the piece's box, which
    // starts at 1080.
    for (auto [dx, dy, r] : {std::tuple{-60.f, -300.f, 26.f}, {30.f, -320.f, 20.f}, {80.f, -290.f, 16.f}, {-10.f, -360.f, 14.f}})
        c.Fill(Path::Circle({base.x + dx, base.y + dy}, r), brew[1].WithAlpha(0.85f));
}

// Variant 1 is the wooden bench and any other value the steel one. Legs, shelf and top share one
// shape and differ in colour, then the function splits for what stands on the top, whose surface
// is at y 1160.
void LabBench(Canvas& c, int variant) {
    // Steel with a microscope; wood with a rack of test tubes.
    RectF bench{30.f, 1180.f, 300.f, 260.f};
    const Color legs = variant == 1 ? Color::Hex(0x8E5A33) : Color::Hex(0x6A7A8C);
    const Color top = variant == 1 ? Color::Hex(0xD9A26A) : Color::Hex(0xEAF6FF);
    GroundShadow(c, {180.f, 1440.f}, {160.f, 22.f}, 0.35f);
    c.Fill(Path::Rect({bench.x + 20.f, bench.y, 30.f, bench.h}), legs);
    c.Fill(Path::Rect({bench.Right() - 50.f, bench.y, 30.f, bench.h}), legs);
    c.Fill(Path::Rect({bench.x + 20.f, bench.y + 170.f, bench.w - 40.f, 16.f}), Shade(legs, -0.1f));
    c.Fill(Path::RoundedRect({bench.x, bench.y - 20.f, bench.w, 36.f}, 10.f), top);
    if (variant == 1) {
        // The rack's upper bar goes down before the tubes and the lower bar after them, so the
        // tubes seem to pass behind one and in front of the other.
        c.Fill(Path::RoundedRect({70.f, 1080.f, 220.f, 20.f}, 6.f), Color::Hex(0x5E3A20));
        const Color liquids[] = {Color::Hex(0xFF5C93), Color::Hex(0x44F0FF), Color::Hex(0xFFC93C), Color::Hex(0x7CFF6B)};
        // The count must match the liquids array. Tubes start at x 90, 142, 194 and 246, the last
        // ending at 276 inside the bars' 70 to 290, and their bottoms at 1160 rest on the bench.
        for (int i = 0; i < 4; ++i) {
            RectF tube{90.f + i * 52.f, 1010.f, 30.f, 150.f};
            c.Fill(Path::RoundedRect(tube, 15.f), palette::White.WithAlpha(0.5f));
            c.Fill(Path::RoundedRect({tube.x + 3.f, tube.y + 70.f, tube.w - 6.f, tube.h - 74.f}, 12.f), liquids[i]);
            c.Stroke(Path::RoundedRect(tube, 15.f), 3.f, Color::Hex(0x5E7A8C));
        }
        c.Fill(Path::RoundedRect({70.f, 1120.f, 220.f, 20.f}, 6.f), Color::Hex(0x5E3A20));
        // Leaving here keeps the microscope below off the wooden bench.
        return;
    }
    c.Fill(Path::RoundedRect({120.f, 1130.f, 120.f, 30.f}, 10.f), Color::Hex(0x3A4256));
    c.Stroke(Path().MoveTo({200.f, 1130.f}).QuadTo({130.f, 1080.f}, {170.f, 980.f}), 20.f, Color::Hex(0x3A4256));
    c.Fill(Path::RoundedRect({140.f, 940.f, 60.f, 90.f}, 14.f), Color::Hex(0x5E6A7E));
    c.Fill(Path::RoundedRect({150.f, 1050.f, 80.f, 14.f}, 6.f), Color::Hex(0x9AA6B8));
}

// Uses the same cabinet drawing as the fixed one in the games room, with its foot at (930, 1440);
// only the body colour depends on the variant.
void Arcade(Canvas& c, int variant) {
    const std::array<Color, 3> bodies{Color::Hex(0xD6455B), Color::Hex(0x3FB86A), Color::Hex(0x2A2A3A)};
    DrawArcadeCabinet(c, {930.f, 1440.f}, Look(bodies, variant));
}

void Television(Canvas& c, int variant) {
    // On screen: a platform game, space, a football match.
    RectF tv{330.f, 520.f, 420.f, 260.f};
    c.Shadow(Path::RoundedRect(tv, 20.f), Color{0.f, 0.f, 0.f, 0.4f}, 12.f, {0.f, 12.f});
    c.Fill(Path::RoundedRect(tv, 20.f), Color::Hex(0x1A1A26));
    RectF view = tv.Inflated(-18.f);
    // The scenes below may run past the screen's edge, as the last football stripe or a star can,
    // and this clip trims them. It has to be popped before the stand is drawn, because the stand
    // lies below the set and would be cut away.
    c.PushClip(Path::RoundedRect(view, 10.f));
    if (variant == 1) {
        c.Fill(Path::Rect(view), Paint::Linear({0.f, view.y}, {0.f, view.Bottom()}, Color::Hex(0x10162A), Color::Hex(0x3B2170)));
        // Multiples of 67 and 41 wrapped to the view scatter the stars without a random source, so
        // a redraw gives the same sky.
        for (int i = 0; i < 14; ++i) c.Fill(Path::Circle({view.x + std::fmod(i * 67.f, view.w), view.y + std::fmod(i * 41.f, view.h)}, 3.f), palette::White);
        c.Fill(Path::Circle({view.Right() - 80.f, view.y + 70.f}, 40.f), Color::Hex(0xFF8A3C));
        c.Fill(Path::Polygon({{view.x + 80.f, view.y + 160.f}, {view.x + 150.f, view.y + 135.f}, {view.x + 80.f, view.y + 110.f}}), Color::Hex(0x44F0FF));
    } else if (variant == 2) {
        c.Fill(Path::Rect(view), Color::Hex(0x3FA24A));
        // Bands 32 wide at a step of 64 let the darker green show between them as the other half
        // of the mowing pattern.
        for (float x = view.x; x < view.Right(); x += 64.f) c.Fill(Path::Rect({x, view.y, 32.f, view.h}), Color::Hex(0x4FB85A));
        c.Stroke(Path::Circle(view.Center(), 50.f), 5.f, palette::White);
        c.Fill(Path::Rect({view.Center().x - 2.f, view.y, 4.f, view.h}), palette::White);
        c.Fill(Path::Circle({view.Center().x + 80.f, view.Center().y + 30.f}, 14.f), palette::White);
    } else {
        c.Fill(Path::Rect(view), Paint::Linear({0.f, view.y}, {0.f, view.Bottom()}, Color::Hex(0x6CC3FF), Color::Hex(0x8ED66B)));
        c.Fill(Path::Rect({view.x, view.Bottom() - 50.f, view.w, 50.f}), Color::Hex(0x4FA24A));
        c.Fill(Path::RoundedRect({view.x + 60.f, view.Bottom() - 100.f, 50.f, 50.f}, 12.f), Color::Hex(0xFF5C5C));
        for (float x = view.x + 160.f; x < view.Right() - 20.f; x += 60.f) c.Fill(Path::Circle({x, view.y + 90.f}, 14.f), palette::Gold);
    }
    c.PopClip();
    c.Fill(Path::RoundedRect({tv.Center().x - 60.f, tv.Bottom(), 120.f, 16.f}, 6.f), Color::Hex(0x1A1A26));
}

// Only the left edge is passed, since the door's height is fixed. At 790 the 240-wide door ends at
// 1030, 50 from the right edge, mirroring the hall's other door at 50.
void HallDoor(Canvas& c, int variant) {
    const std::array<Color, 3> woods{Color::Hex(0x8E5A33), Color::Hex(0xF3ECE4), Color::Hex(0x4A90E2)};
    DrawDoor(c, 790.f, Look(woods, variant));
}

// The rug widens from 320 at y 1260 to 640 at 1920 to suggest depth. Its border and diamonds are
// set by hand to the same slant, so a change to the outline means changing them too.
void Runner(Canvas& c, int variant) {
    const std::array<Color, 3> wools{Color::Hex(0x5FA8E8), Color::Hex(0xD6455B), Color::Hex(0x5CB85A)};
    const Color wool = Look(wools, variant);
    c.Fill(Path::Polygon({{380.f, 1260.f}, {700.f, 1260.f}, {860.f, 1920.f}, {220.f, 1920.f}}),
           Paint::Linear({0.f, 1260.f}, {0.f, 1920.f}, Shade(wool, -0.08f), Shade(wool, 0.08f)));
    c.Stroke(Path::Polygon({{410.f, 1280.f}, {670.f, 1280.f}, {810.f, 1900.f}, {270.f, 1900.f}}), 10.f, palette::White.WithAlpha(0.7f));
    // Diamonds down the middle.
    for (float y = 1360.f; y < 1880.f; y += 130.f) {
        // The half width grows with y while the height stays 80: 45 at y 1360 and 64.5 at 1750,
        // the last of the four diamonds.
        float w = 40.f + (y - 1260.f) * 0.05f;
        c.Fill(Path::Polygon({{540.f, y - 40.f}, {540.f + w, y}, {540.f, y + 40.f}, {540.f - w, y}}), palette::White.WithAlpha(0.45f));
    }
}

}  // namespace

std::span<const FurnitureArt> FurnitureArtsB() {
    // A row's number is the room it belongs to, its rectangle encloses what the function paints,
    // and the count after it should equal the looks the function offers. A higher count would show
    // the fallback look again. The array is static because the returned span only points at it.
    static constexpr FurnitureArt kPieces[] = {
        {"cauldron", 5, {690.f, 1080.f, 390.f, 420.f}, 3, Cauldron},
        {"labBench", 5, {20.f, 920.f, 330.f, 550.f}, 2, LabBench},
        {"arcade", 6, {770.f, 800.f, 310.f, 680.f}, 3, Arcade},
        {"tv", 6, {310.f, 500.f, 460.f, 320.f}, 3, Television},
        {"hallDoor", 7, {760.f, 670.f, 300.f, 600.f}, 3, HallDoor},
        {"runner", 7, {210.f, 1250.f, 660.f, 670.f}, 3, Runner},
    };
    return kPieces;
}

}  // namespace pofo::art
