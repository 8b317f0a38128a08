/*
 * Paints the driving games' pictures as vector paths: sky, ground, vehicles, wheels, roadside
 * props and power-up icons. The private painters draw on a Canvas, and the public functions at the
 * end wrap them in engine::Drawing objects with a name, a design size and any material inputs. Sky
 * and Ground lay themselves out from the area they are given, while the others use fixed
 * coordinates within their design size. Ground also reads its world rectangle from the material
 * and its heights from DriveHills::Current(), so the right hills must be current when it is drawn.
 * Random details use fixed seeds, so a redraw gives the same picture.
 */
#include "game/minigames/games/car/DriveArt.h"

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/art/Icons.h"
#include "game/minigames/games/car/DriveHills.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;

// Four arcs run left to right, from the bottom of the first lobe to the bottom of the last. Both
// ends lie 0.6 r below c.y, which makes the closing line a flat base.
Path Cloud(Vec2 c, float r) {
    Path p;
    p.ArcTo({c.x - r * 1.1f, c.y}, {r * 0.7f, r * 0.6f}, 90.f, 270.f);
    p.ArcTo({c.x - r * 0.3f, c.y - r * 0.35f}, {r * 0.75f, r * 0.75f}, 180.f, 330.f);
    p.ArcTo({c.x + r * 0.7f, c.y - r * 0.1f}, {r * 0.7f, r * 0.6f}, 230.f, 360.f);
    p.ArcTo({c.x + r * 1.2f, c.y + r * 0.1f}, {r * 0.5f, r * 0.5f}, 270.f, 450.f);
    p.Close();
    return p;
}

void Sky(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x5FB8FF)}, {0.6f, Color::Hex(0xA8DCFF)}, {1.f, Color::Hex(0xE8F7FF)}});
    const Vec2 sun{area.x * 0.8f, area.y * 0.2f};
    c.Fill(Path::Circle(sun, area.y * 0.16f), Paint::Radial(sun, area.y * 0.16f, Color::Hex(0xFFF6C0, 0.6f),
                                                           Color::Hex(0xFFF6C0, 0.f)));
    c.Fill(Path::Circle(sun, area.y * 0.07f), Paint::Radial(sun, area.y * 0.07f, Color::Hex(0xFFFBE0), Color::Hex(0xFFD24A)));
    // A fixed seed keeps the six clouds in the same relative places on each redraw.
    std::mt19937 rng(8);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 6; ++i) {
        // Braces evaluate left to right, so x takes the first random number and y the second.
        // Swapping the calls would move the clouds. Centres land 10 to 40 percent down the sky.
        Vec2 p{u(rng) * area.x, area.y * (0.1f + u(rng) * 0.3f)};
        float r = area.y * (0.04f + u(rng) * 0.03f);
        // The blue copy sits 0.2 r lower and goes first, so only its lower rim shows, as shade
        // under the white cloud.
        c.Fill(Cloud({p.x, p.y + r * 0.2f}, r), Color::Hex(0x7FB3E0, 0.25f));
        c.Fill(Cloud(p, r), palette::White.WithAlpha(0.92f));
    }
    // Two rows of far hills.
    auto hills = [&](float base, float height, float freq, float phase, Color top, Color bottom) {
        Path p;
        p.MoveTo({0.f, area.y});
        // Runs up to 8 units past the right edge so the last step covers it: a width of 100 ends
        // at x = 104. The two sine factors multiply to between 0.08 and 1, so a crest stays within
        // height above base.
        for (float x = 0.f; x <= area.x + 8.f; x += 8.f)
            p.LineTo({x, base - height * (0.6f + 0.4f * std::sin(x * freq + phase)) *
                                   (0.7f + 0.3f * std::sin(x * freq * 2.3f + phase * 2.f))});
        p.LineTo({area.x, area.y}).Close();
        c.Fill(p, Paint::Linear({0.f, base - height}, {0.f, area.y}, top, bottom));
    };
    // The farther row comes first and the nearer one covers its foot. Their crests reach no higher
    // than 0.50 and 0.64 of the way down the area.
    hills(area.y * 0.72f, area.y * 0.22f, 0.006f, 1.f, Color::Hex(0xA9D8C8), Color::Hex(0xCDEBDD));
    hills(area.y * 0.84f, area.y * 0.2f, 0.009f, 3.f, Color::Hex(0x7CC98E), Color::Hex(0xA6DDAE));
}

void Ground(Canvas& c, const Material& m, Vec2 area) {
    const float x0 = m.GetFloat(kGroundX0), w = m.GetFloat(kGroundWidth, 1.f);
    // Top and bottom are world heights with top the larger. The fallbacks, a width of 1 and a
    // bottom one below top, keep the scales below from dividing by zero when inputs are absent.
    const float top = m.GetFloat(kGroundTop), bottom = m.GetFloat(kGroundBottom, top - 1.f);
    const DriveHills& hills = DriveHills::Current();
    const float sx = area.x / w, sy = area.y / (top - bottom);
    // World to canvas: x counts from the chunk's left edge, and y is flipped because world height
    // grows upward. With 20 world units across 400 canvas units, x0 + 5 lands at 100.
    auto at = [&](float wx, float wy) { return Vec2{(wx - x0) * sx, (top - wy) * sy}; };
    // About one sample every 6 canvas units: a width of 300 gives 50 columns and 51 points. Both
    // ends are sampled, so the last point of one chunk lies at the same world x as the first of
    // the next.
    const int columns = std::max(2, int(area.x / 6.f));
    std::vector<Vec2> surface;
    for (int i = 0; i <= columns; ++i) {
        const float wx = x0 + w * float(i) / float(columns);
        surface.push_back(at(wx, hills.Height(wx)));
    }
    Path body;
    // The lower corners lie 2 units outside the area, so the soil fills it right to its sides and
    // bottom.
    body.MoveTo({-2.f, area.y + 2.f});
    for (Vec2 p : surface) body.LineTo(p);
    body.LineTo({area.x + 2.f, area.y + 2.f}).Close();
    // The soil's shade follows world height, so neighbouring chunks meet without a seam.
    c.Fill(body, Paint::Linear({0.f, at(x0, 4.f).y}, {0.f, at(x0, -16.f).y},
                               {{0.f, Color::Hex(0xB07A45)}, {0.5f, Color::Hex(0x8A5A30)}, {1.f, Color::Hex(0x5E3A1E)}}));
    // Darker strata that follow the surface.
    for (float depth : {1.6f, 3.6f, 6.5f}) {
        Path layer;
        for (int i = 0; i <= columns; ++i) {
            const float wx = x0 + w * float(i) / float(columns);
            // Depth is in world units below the surface. Using the same sampling as the surface
            // lets the layers meet at chunk edges too.
            const Vec2 p = at(wx, hills.Height(wx) - depth);
            if (i == 0) layer.MoveTo(p);
            else layer.LineTo(p);
        }
        c.Stroke(layer, 0.35f * sy, Color::Hex(0x4A2C14, 0.22f));
    }
    // Pebbles keyed by whole world x, so neighbouring chunks agree.
    for (int wx = int(std::floor(x0)); wx <= int(std::ceil(x0 + w)); ++wx) {
        // The seed depends on wx alone, not on the chunk, so a pebble near a border comes out the
        // same in both pictures. The unsigned cast gives negative wx a valid seed.
        std::mt19937 rng(std::uint32_t(wx * 7919 + 17));
        std::uniform_real_distribution<float> u(0.f, 1.f);
        for (int k = 0; k < 2; ++k) {
            // The declarators run in order, so x, depth and radius take the first, second and
            // third numbers. Depth is 0.9 to 6.9 and radius 0.12 to 0.32, which on level ground
            // keeps pebbles below the grass.
            const float px = float(wx) + u(rng), depth = 0.9f + u(rng) * 6.f, r = 0.12f + u(rng) * 0.2f;
            const Vec2 p = at(px, hills.Height(px) - depth);
            c.Fill(Path::Ellipse(p, {r * sx, r * 0.7f * sy}), Color::Hex(0x6B4426, 0.7f));
            c.Fill(Path::Ellipse({p.x - r * 0.3f * sx, p.y - r * 0.25f * sy}, {r * 0.4f * sx, r * 0.25f * sy}),
                   Color::Hex(0xD9B48A, 0.5f));
        }
    }
    // Grass on top, with a lighter lip.
    Path grass;
    for (std::size_t i = 0; i < surface.size(); ++i) {
        if (i == 0) grass.MoveTo(surface[i]);
        else grass.LineTo(surface[i]);
    }
    // The stroke is centred on the surface line, so grass reaches 0.275 world units above the
    // height the hills give and as far below it.
    c.Stroke(grass, 0.55f * sy, Color::Hex(0x3FA34D));
    Path lip;
    for (std::size_t i = 0; i < surface.size(); ++i) {
        // Raised by 0.12 with a width of 0.2, the lip covers 0.02 to 0.22 above the surface and
        // stays inside the grass stroke.
        const Vec2 p{surface[i].x, surface[i].y - 0.12f * sy};
        if (i == 0) lip.MoveTo(p);
        else lip.LineTo(p);
    }
    c.Stroke(lip, 0.2f * sy, Color::Hex(0x8BE36B));
}

// Shared outline style for the solid shapes. Callers pass the shape's own highest and lowest y as
// top and bottom, so these numbers must follow when its points are moved.
void Outlined(Canvas& c, const Path& p, float top, float bottom, Color a, Color b, Color edge, float width = 7.f) {
    IconShape(c, p, top, bottom, {a, b, edge, width, 0.2f});
}

// Drawn facing right in a 460 by 230 space, headlight at the right and tail light at the left.
// Later parts cover earlier ones, so the arches must follow the body and the round badge must
// follow the stripe it interrupts.
void Car(Canvas& c, const Material&, Vec2) {
    // Body: a rounded tub with a raised bonnet, open on top where Pofo sits.
    Path body = RoundedPolygon({{20.f, 120.f}, {120.f, 110.f}, {150.f, 70.f}, {180.f, 70.f}, {190.f, 110.f},
                                {330.f, 108.f}, {430.f, 118.f}, {446.f, 170.f}, {430.f, 200.f}, {30.f, 200.f},
                                {12.f, 170.f}}, 18.f);
    Outlined(c, body, 70.f, 200.f, Color::Hex(0xFF7A6B), Color::Hex(0xD8323A), Color::Hex(0x7A1420));
    Gloss(c, {300.f, 132.f}, {100.f, 10.f}, 0.f, 0.6f);
    // Windscreen frame in front of the driver.
    c.Stroke(Path().MoveTo({318.f, 108.f}).LineTo({300.f, 40.f}), 10.f, Color::Hex(0x4A4A5A));
    c.Fill(RoundedPolygon({{300.f, 44.f}, {320.f, 108.f}, {350.f, 108.f}, {326.f, 48.f}}, 4.f), Color::Hex(0xBFE8FF, 0.7f));
    // Wheel arches, headlight, tail light and a stripe.
    for (float x : {92.f, 368.f}) c.Fill(Path::Ellipse({x, 200.f}, {66.f, 40.f}), Color::Hex(0x5A1018));
    c.Fill(Path::Ellipse({432.f, 142.f}, {10.f, 14.f}), Color::Hex(0xFFF3A8));
    c.Fill(Path::Ellipse({22.f, 140.f}, {7.f, 12.f}), Color::Hex(0xFF3B3B));
    c.Fill(Path::RoundedRect({40.f, 150.f, 380.f, 12.f}, 6.f), palette::White.WithAlpha(0.85f));
    c.Fill(Path::Circle({230.f, 160.f}, 20.f), palette::White);
    c.Stroke(Path::Circle({230.f, 160.f}, 20.f), 4.f, Color::Hex(0x7A1420));
}

// Also faces right, in a 460 by 260 space. The frame goes first so that the tank and seat cover
// its upper bars; its ends at (90, 210) and (370, 210) are left bare for the wheels.
void Moto(Canvas& c, const Material&, Vec2) {
    // Frame from the rear axle to the fork, a seat, a tank and the handlebar.
    c.Stroke(Path().MoveTo({90.f, 210.f}).LineTo({200.f, 150.f}).LineTo({330.f, 140.f}).LineTo({370.f, 210.f}), 18.f,
             Color::Hex(0x30405A));
    c.Stroke(Path().MoveTo({330.f, 140.f}).LineTo({356.f, 70.f}), 14.f, Color::Hex(0x8A98B0));
    c.Stroke(Path().MoveTo({340.f, 70.f}).LineTo({390.f, 56.f}), 12.f, Color::Hex(0x30405A));
    Path tank = RoundedPolygon({{210.f, 150.f}, {250.f, 100.f}, {330.f, 100.f}, {340.f, 150.f}}, 16.f);
    Outlined(c, tank, 100.f, 150.f, Color::Hex(0x7FC1FF), Color::Hex(0x2E7BE0), Color::Hex(0x173F80));
    Gloss(c, {285.f, 115.f}, {34.f, 8.f}, 0.f, 0.7f);
    Path seat = Path::RoundedRect({110.f, 118.f, 110.f, 30.f}, 14.f);
    Outlined(c, seat, 118.f, 148.f, Color::Hex(0x4A4A5A), Color::Hex(0x24242E), Color::Hex(0x111118), 5.f);
    c.Stroke(Path().MoveTo({150.f, 196.f}).LineTo({60.f, 176.f}), 14.f, Color::Hex(0xB8C2D0));  // exhaust
    c.Fill(Path::Circle({58.f, 176.f}, 9.f), Color::Hex(0x5A606C));
    c.Fill(Path::Ellipse({396.f, 86.f}, {10.f, 12.f}), Color::Hex(0xFFF3A8));
}

// Everything is centred on (70, 70) in a 140 square. The outermost edge is the outline's, 66 plus
// half of 5, or 68.5, which leaves 1.5 units of margin.
void Wheel(Canvas& c, bool moto) {
    const Vec2 o{70.f, 70.f};
    c.Fill(Path::Circle(o, 66.f), Paint::Radial({60.f, 56.f}, 80.f, Color::Hex(0x4A4A56), Color::Hex(0x1C1C24)));
    for (int i = 0; i < 16; ++i) {  // tread
        const float a = float(i) * 22.5f * 3.14159265f / 180.f;
        c.Fill(Path::Circle({o.x + std::cos(a) * 62.f, o.y + std::sin(a) * 62.f}, 6.f), Color::Hex(0x2A2A32));
    }
    const float rim = moto ? 44.f : 36.f;
    c.Fill(Path::Circle(o, rim), Paint::Radial({62.f, 60.f}, rim, Color::Hex(0xF2F4F8), Color::Hex(0x9AA2B0)));
    // Spoke count and step must change together to close the circle: 8 times 45 and 5 times 72
    // both make 360 degrees.
    for (int i = 0; i < (moto ? 8 : 5); ++i) {
        const float a = float(i) * (moto ? 45.f : 72.f) * 3.14159265f / 180.f;
        c.Stroke(Path().MoveTo(o).LineTo({o.x + std::cos(a) * rim * 0.9f, o.y + std::sin(a) * rim * 0.9f}), moto ? 4.f : 9.f,
                 Color::Hex(0x6A7080));
    }
    c.Fill(Path::Circle(o, 10.f), Color::Hex(0xFFC93C));
    c.Stroke(Path::Circle(o, 66.f), 5.f, Color::Hex(0x0E0E14));
}

void Clock(Canvas& c, const Material&, Vec2) {
    // The two bells go first so the clock body overlaps their lower parts.
    for (float s : {-1.f, 1.f})
        Outlined(c, Path::Circle({128.f + s * 62.f, 50.f}, 30.f), 20.f, 80.f, Color::Hex(0xFFE07A), Color::Hex(0xFFB020),
                 Color::Hex(0x8F5A0B), 6.f);
    Path face = Path::Circle({128.f, 140.f}, 100.f);
    Outlined(c, face, 40.f, 240.f, Color::Hex(0xFF8A8A), Color::Hex(0xE0303A), Color::Hex(0x7A1420), 8.f);
    c.Fill(Path::Circle({128.f, 140.f}, 76.f), palette::Cream);
    for (int i = 0; i < 12; ++i) {
        const float a = float(i) * 30.f * 3.14159265f / 180.f;
        c.Fill(Path::Circle({128.f + std::cos(a) * 62.f, 140.f + std::sin(a) * 62.f}, 5.f), palette::Ink);
    }
    // The hands are fixed, one straight up and one towards about four o'clock; the picture does
    // not show the time left.
    c.Stroke(Path().MoveTo({128.f, 140.f}).LineTo({128.f, 90.f}), 10.f, palette::Ink);
    c.Stroke(Path().MoveTo({128.f, 140.f}).LineTo({166.f, 160.f}), 10.f, palette::Ink);
    Gloss(c, {96.f, 90.f}, {30.f, 14.f}, -30.f, 0.6f);
}

void Nitro(Canvas& c, const Material&, Vec2) {
    Path can = Path::RoundedRect({70.f, 40.f, 116.f, 196.f}, 36.f);
    Outlined(c, can, 40.f, 236.f, Color::Hex(0x8AF0FF), Color::Hex(0x2E9BE0), Color::Hex(0x14508A), 8.f);
    // The cap ends at y = 48 while the can starts at 40, so it has to be painted after the can to
    // cover the can's top edge.
    c.Fill(Path::RoundedRect({104.f, 14.f, 48.f, 34.f}, 10.f), Color::Hex(0x5A606C));
    Path bolt = RoundedPolygon({{138.f, 70.f}, {96.f, 146.f}, {126.f, 146.f}, {112.f, 206.f}, {160.f, 120.f},
                                {130.f, 120.f}}, 4.f);
    Outlined(c, bolt, 70.f, 206.f, palette::GoldLight, palette::Gold, palette::GoldEdge, 5.f);
    Gloss(c, {100.f, 90.f}, {12.f, 40.f}, 0.f, 0.6f);
}

void Flame(Canvas& c, const Material&, Vec2) {
    Path outer;
    outer.MoveTo({256.f, 40.f}).QuadTo({120.f, 20.f}, {10.f, 64.f}).QuadTo({120.f, 108.f}, {256.f, 88.f}).Close();
    // The flame is widest at the right edge and fades to nothing towards its left tip, so it
    // trails behind a vehicle facing right. The inner flame fades out earlier, at x = 90.
    c.Fill(outer, Paint::Linear({256.f, 0.f}, {0.f, 0.f}, Color::Hex(0xFFB020, 0.95f), Color::Hex(0xFF4D2E, 0.f)));
    Path inner;
    inner.MoveTo({256.f, 52.f}).QuadTo({170.f, 46.f}, {90.f, 64.f}).QuadTo({170.f, 82.f}, {256.f, 76.f}).Close();
    c.Fill(inner, Paint::Linear({256.f, 0.f}, {90.f, 0.f}, Color::Hex(0xFFFBE0), Color::Hex(0xFFE07A, 0.f)));
}

// Props are drawn in a 256 by 500 space with trunks and posts ending at y = 500, so they stand on
// the picture's lower edge. Trunks are painted before the foliage or board in front of them.
void Prop(Canvas& c, int look) {
    const Color trunkA = Color::Hex(0xA8733F), trunkB = Color::Hex(0x6E4420), trunkEdge = Color::Hex(0x3E2410);
    switch (look) {
        case 0: {  // round tree
            Outlined(c, Path::RoundedRect({112.f, 250.f, 32.f, 250.f}, 10.f), 250.f, 500.f, trunkA, trunkB, trunkEdge, 6.f);
            Path crown = Path::Circle({128.f, 170.f}, 110.f);
            Outlined(c, crown, 60.f, 280.f, Color::Hex(0x8BE36B), Color::Hex(0x3FA34D), Color::Hex(0x1F5E2A), 7.f);
            for (Vec2 p : {Vec2{80.f, 140.f}, Vec2{170.f, 200.f}, Vec2{130.f, 110.f}})
                c.Fill(Path::Circle(p, 10.f), Color::Hex(0xFF6B8B));
            Gloss(c, {96.f, 110.f}, {40.f, 20.f}, -30.f, 0.4f);
            break;
        }
        case 1: {  // pine
            Outlined(c, Path::RoundedRect({114.f, 400.f, 28.f, 100.f}, 8.f), 400.f, 500.f, trunkA, trunkB, trunkEdge, 6.f);
            for (int i = 0; i < 3; ++i) {
                // Tiers are 160 tall but only 100 apart, so each overlaps the one above by 60.
                // Painting from the top down lets the tip of a lower tier cover the base of the
                // upper one. Half-widths grow 70, 100, 130.
                const float y = 100.f + i * 100.f, w = 70.f + i * 30.f;
                Path tier = RoundedPolygon({{128.f, y - 80.f}, {128.f + w, y + 80.f}, {128.f - w, y + 80.f}}, 12.f);
                Outlined(c, tier, y - 80.f, y + 80.f, Color::Hex(0x5CCB7A), Color::Hex(0x1F8A4A), Color::Hex(0x0F4A26), 7.f);
            }
            break;
        }
        case 2: {  // bush
            Path bush;
            // The outer lobes both end at y = 430 + 56 = 486, so closing the path gives a flat
            // foot.
            bush.ArcTo({70.f, 430.f}, {60.f, 56.f}, 90.f, 270.f).ArcTo({128.f, 400.f}, {70.f, 70.f}, 200.f, 340.f)
                .ArcTo({186.f, 430.f}, {60.f, 56.f}, 270.f, 450.f).Close();
            Outlined(c, bush, 330.f, 486.f, Color::Hex(0x9BE86B), Color::Hex(0x4CAF50), Color::Hex(0x1F5E2A), 7.f);
            for (Vec2 p : {Vec2{90.f, 420.f}, Vec2{160.f, 400.f}}) c.Fill(Path::Circle(p, 9.f), palette::White);
            break;
        }
        // Takes every look other than 0, 1 and 2, so a new look needs its own case above or it
        // appears as a sign.
        default: {  // a wooden sign pointing on
            Outlined(c, Path::RoundedRect({116.f, 300.f, 24.f, 200.f}, 8.f), 300.f, 500.f, trunkA, trunkB, trunkEdge, 6.f);
            Path board = RoundedPolygon({{40.f, 240.f}, {200.f, 240.f}, {240.f, 290.f}, {200.f, 340.f}, {40.f, 340.f}}, 10.f);
            Outlined(c, board, 240.f, 340.f, Color::Hex(0xFFD98A), Color::Hex(0xE0A040), Color::Hex(0x7A4A10), 7.f);
            c.Stroke(Path().MoveTo({70.f, 290.f}).LineTo({180.f, 290.f}), 14.f, Color::Hex(0x7A4A10));
            c.Fill(RoundedPolygon({{170.f, 265.f}, {205.f, 290.f}, {170.f, 315.f}}, 3.f), Color::Hex(0x7A4A10));
            break;
        }
    }
}

void MagnetIcon(Canvas& c, const Material&, Vec2) {
    Path u;
    // The inner arc runs backwards from 180 to 0 and the outer one forwards from 0 to 180, so both
    // pass through the bottom and the outline goes round the U without crossing itself.
    u.MoveTo({40.f, 40.f}).LineTo({100.f, 40.f}).LineTo({100.f, 140.f}).ArcTo({128.f, 140.f}, {28.f, 28.f}, 180.f, 0.f)
        .LineTo({156.f, 40.f}).LineTo({216.f, 40.f}).LineTo({216.f, 140.f}).ArcTo({128.f, 140.f}, {88.f, 88.f}, 0.f, 180.f)
        .Close();
    Outlined(c, u, 40.f, 228.f, Color::Hex(0xFF8A8A), Color::Hex(0xE0303A), Color::Hex(0x7A1420), 8.f);
    // The pale tips are 52 wide in arms of 60, inset by 4 on each side so the red outline stays
    // visible.
    for (float x : {40.f, 156.f}) c.Fill(Path::Rect({x + 4.f, 44.f, 52.f, 40.f}), Color::Hex(0xE8ECF2));
}

void CoinsIcon(Canvas& c, const Material& m, Vec2 area) {
    for (Vec2 at : {Vec2{16.f, 96.f}, Vec2{112.f, 24.f}, Vec2{100.f, 116.f}}) {
        // Save and Restore keep the offsets from adding up; without them the second coin would
        // land at (128, 120) instead of (112, 24).
        c.Save();
        c.Translate(at);
        CoinIcon().draw(c, m, {kIconDesign, kIconDesign});
        c.Restore();
    }
    (void)area;
}

void SlowIcon(Canvas& c, const Material& m, Vec2 area) {
    Clock(c, m, area);
    // The curve dips to y = 245 at its middle, and with half the stroke width reaches 251, just
    // inside the 256 square.
    c.Stroke(Path().MoveTo({40.f, 230.f}).QuadTo({128.f, 260.f}, {216.f, 230.f}), 12.f, Color::Hex(0x5CA8FF));
}

}  // namespace

// The zero design size goes with a painter that measures itself from the area passed in; the
// fixed-coordinate drawings below state their real size.
POFO_MINIGAME_DRAWING(DriveSky, "drive/sky", 0.f, 0.f, Sky)

const engine::Drawing& DriveGround() {
    // Ground fetches its rectangle by these keys, so an input it starts to read belongs in this
    // list as well. The surface itself comes from DriveHills::Current().
    static const engine::Drawing d{"drive/ground", {0.f, 0.f}, Ground,
                                   std::vector<engine::DrawingInput>{{kGroundX0}, {kGroundWidth}, {kGroundTop},
                                                                     {kGroundBottom}, {kGroundSeed}}};
    return d;
}

POFO_MINIGAME_DRAWING(CarBody, "drive/car", 460.f, 230.f, Car)

POFO_MINIGAME_DRAWING(MotoBody, "drive/moto", 460.f, 260.f, Moto)

const engine::Drawing& DriveWheel(bool moto) {
    // The lambdas fix Wheel's moto flag, and each variant has its own name because the two
    // pictures differ. Both are built once and returned by reference.
    static const engine::Drawing car{"drive/wheel", {140.f, 140.f}, [](Canvas& c, const Material&, Vec2) { Wheel(c, false); },
                                     kNoInputs};
    static const engine::Drawing bike{"drive/moto-wheel", {140.f, 140.f},
                                      [](Canvas& c, const Material&, Vec2) { Wheel(c, true); }, kNoInputs};
    return moto ? bike : car;
}

POFO_MINIGAME_DRAWING(DriveClock, "drive/clock", 256.f, 256.f, Clock)

POFO_MINIGAME_DRAWING(DriveNitro, "drive/nitro", 256.f, 256.f, Nitro)

POFO_MINIGAME_DRAWING(DriveFlame, "drive/flame", 256.f, 128.f, Flame)

const engine::Drawing& DriveProp(int look) {
    static const std::vector<engine::Drawing> all = [] {
        std::vector<engine::Drawing> v;
        // Each painter captures i by value because it is called long after this loop has ended.
        // The list is filled once, on the first call, and does not change later, so the references
        // handed out stay valid.
        for (int i = 0; i < kDrivePropLooks; ++i)
            v.push_back({"drive/prop" + std::to_string(i), {256.f, 500.f},
                         [i](Canvas& c, const Material&, Vec2) { Prop(c, i); }, kNoInputs});
        return v;
    }();
    // Wraps an out-of-range look, negative ones included, since % keeps the sign in C++. With four
    // looks, -1 becomes 3 and 5 becomes 1.
    return all[std::size_t(((look % kDrivePropLooks) + kDrivePropLooks) % kDrivePropLooks)];
}

POFO_MINIGAME_DRAWING(DriveMagnetIcon, "drive/magnet-icon", 256.f, 256.f, MagnetIcon)

POFO_MINIGAME_DRAWING(DriveCoinsIcon, "drive/coins-icon", 256.f, 256.f, CoinsIcon)

POFO_MINIGAME_DRAWING(DriveSlowIcon, "drive/slow-icon", 256.f, 256.f, SlowIcon)

}  // namespace pofo::art
