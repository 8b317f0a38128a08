// The prize wheel, its prizes and the house buttons' glyphs.
#include "game/goals/GoalsArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/art/Icons.h"
#include "game/goals/WheelPiece.h"

namespace pofo::art {

using engine::Affine2;
using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Shared by every drawing below, since their painters ignore the material they are handed.
const std::vector<engine::DrawingInput> kNoInputs;

// Angles run clockwise from the top. As y grows downwards, the cosine is subtracted: around (256,
// 256) with radius 100, 0 degrees gives (256, 156) and 90 gives (356, 256).
Vec2 Polar(Vec2 c, float r, float degreesFromTop) {
    const float a = degreesFromTop * 3.14159265f / 180.f;
    return {c.x + r * std::sin(a), c.y - r * std::cos(a)};
}

// Takes angles from the top, like Polar, and shifts them by 90 for ArcTo: -22.5 to 22.5 becomes
// -112.5 to -67.5, a slice centred on the top.
Path Wedge(Vec2 c, float r, float from, float to) {
    Path p;
    p.MoveTo(c);
    // ArcTo angles run clockwise from the +x axis on this y-down canvas.
    p.ArcTo(c, {r, r}, from - 90.f, to - 90.f);
    p.Close();
    return p;
}

// Painted back to front in a 512 square: shadow, gold rim, slices, inner ring, bulbs, gloss.
// Reordering would let the slices cover the ring.
void Disc(Canvas& c, int slices) {
    const Vec2 k{256.f, 256.f};
    c.Shadow(Path::Circle(k, 236.f), Color::Hex(0x2A1850, 0.35f), 18.f, {0.f, 10.f});
    c.Fill(Path::Circle(k, 244.f), Paint::Linear({0.f, 12.f}, {0.f, 500.f}, Color::Hex(0xFFD86B), Color::Hex(0xD9831C)));
    c.Stroke(Path::Circle(k, 244.f), 6.f, Color::Hex(0x8F4A0B));
    const Color colors[] = {Color::Hex(0xFF7A9C), Color::Hex(0xFFE27A), Color::Hex(0x7FD6FF), Color::Hex(0xA6E36B),
                            Color::Hex(0xC79BFF), Color::Hex(0xFFB066)};
    // The max avoids dividing by zero; with no slices both loops are skipped and only the rim,
    // ring and gloss remain.
    const float step = 360.f / float(std::max(slices, 1));
    for (int i = 0; i < slices; ++i) {
        // Slice i is centred on i steps, not started there, so slice 0 sits squarely at the top.
        // With 8 slices the step is 45 and slice 0 spans -22.5 to 22.5.
        const float mid = float(i) * step;
        Path w = Wedge(k, 212.f, mid - step / 2, mid + step / 2);
        // Even counts that are not multiples of six cycle through the first four colours, other
        // counts through all six. With 8 slices, slice 7 takes colour 3 and so differs from its
        // neighbour, slice 0.
        const Color base = colors[size_t(i) % (slices % 2 == 0 && slices % 6 ? 4 : 6)];
        c.Fill(w, Paint::Radial(k, 212.f, Shade(base, 0.45f), base));
        c.Stroke(w, 5.f, palette::White.WithAlpha(0.9f));
    }
    c.Stroke(Path::Circle(k, 212.f), 8.f, Color::Hex(0xFFF4D6));
    for (int i = 0; i < slices * 2; ++i) {
        // Two bulbs per slice, a quarter step in from its middle on either side: for 8 slices they
        // fall at 11.25, 33.75, 56.25 degrees and so on, clear of the borders at 22.5 and 67.5.
        // Radius 229 lies on the rim, between 212 and 244.
        Vec2 p = Polar(k, 229.f, float(i) * step / 2 + step / 4);
        c.Fill(Path::Circle(p, 8.f), Paint::Radial({p.x - 2, p.y - 2}, 8.f, palette::White, Color::Hex(0xFFE9A6)));
    }
    Gloss(c, {170.f, 120.f}, {90.f, 40.f}, -35.f, 0.35f);
}

// The tip points down, at (64, 118). The unused parameters let the function serve directly as a
// drawing's painter, and the fixed coordinates assume a square icon centred on (64, 64).
void Pointer(Canvas& c, const Material&, Vec2) {
    Path arrow = RoundedPolygon({{64.f, 118.f}, {24.f, 30.f}, {104.f, 30.f}}, 10.f);
    IconShape(c, arrow, 22.f, 118.f, {Color::Hex(0xFF8A6B), Color::Hex(0xE0284F), Color::Hex(0x7A1030)});
    c.Fill(Path::Circle({64.f, 44.f}, 14.f), Paint::Radial({60.f, 40.f}, 14.f, palette::White, Color::Hex(0xFFD3DC)));
}

void Hub(Canvas& c, const Material&, Vec2) {
    IconShape(c, Path::Circle({64.f, 64.f}, 50.f), 14.f, 114.f,
              {Color::Hex(0xFFF1A8), Color::Hex(0xE39A1F), Color::Hex(0x8F4A0B)});
    c.Fill(Path::Star({64.f, 66.f}, 30.f, 14.f, 5, 0.f, 0.3f), palette::White);
    Gloss(c, {46.f, 40.f}, {14.f, 8.f}, -35.f, 0.8f);
}

void CoinPile(Canvas& c) {
    // The upper coin comes last so that it overlaps the two below it.
    for (Vec2 p : {Vec2{40.f, 92.f}, Vec2{88.f, 92.f}, Vec2{64.f, 58.f}}) {
        Path coin = Path::Ellipse(p, {30.f, 30.f});
        // The vertical extent follows each coin's own centre, 62 to 122 for the lower pair, so all
        // three are shaded alike.
        IconShape(c, coin, p.y - 30.f, p.y + 30.f, {palette::GoldLight, palette::GoldDark, palette::GoldEdge});
        c.Fill(Path::Star({p.x, p.y + 1.f}, 15.f, 7.f, 5, 0.f, 0.3f),
               Paint::Linear({0, p.y - 15}, {0, p.y + 15}, palette::GoldLight, palette::Gold));
        Gloss(c, {p.x - 12.f, p.y - 13.f}, {8.f, 5.f}, -40.f, 0.9f);
    }
}

void XpStar(Canvas& c) {
    Path star = Path::Star({64.f, 68.f}, 58.f, 30.f, 5, 0.f, 0.35f);
    IconShape(c, star, 10.f, 124.f, {Color::Hex(0x9CF2FF), Color::Hex(0x3A8CFF), Color::Hex(0x1C3F9E)});
    // A smaller star inside the first leaves the darker one showing as a rim.
    c.Fill(Path::Star({64.f, 69.f}, 40.f, 22.f, 5, 0.f, 0.4f),
           Paint::Radial({64.f, 60.f}, 40.f, Color::Hex(0xE6FBFF), Color::Hex(0x69B7FF)));
    Gloss(c, {42.f, 44.f}, {12.f, 7.f}, -35.f, 0.8f);
    c.Fill(Sparkle({100.f, 26.f}, 11.f), palette::White);
}

// The liquid colour matters only when the flask is not empty.
void Flask(Canvas& c, Color liquid, bool empty) {
    Path glass;
    glass.MoveTo({52.f, 14.f}).LineTo({76.f, 14.f}).LineTo({76.f, 48.f});
    glass.CubicTo({108.f, 60.f}, {112.f, 118.f}, {64.f, 118.f});
    glass.CubicTo({16.f, 118.f}, {20.f, 60.f}, {52.f, 48.f}).Close();
    c.Shadow(glass, Color::Hex(0x2A1850, 0.25f), 6.f, {0.f, 4.f});
    c.Fill(glass, Color::Hex(0xEAF6FF, 0.85f));
    if (!empty) {
        // The liquid is a plain rectangle from y 66 to 126, past the flask's bottom at 118, and
        // the clip trims it to the glass. The clip must be popped before the outline and stopper,
        // which reach outside the glass.
        c.PushClip(glass);
        Path level = Path::Rect({0.f, 66.f, 128.f, 60.f});
        c.Fill(level, Paint::Linear({0.f, 66.f}, {0.f, 118.f}, Shade(liquid, 0.35f), Shade(liquid, -0.2f)));
        c.Fill(Path::Ellipse({64.f, 67.f}, {40.f, 5.f}), Shade(liquid, 0.55f));
        c.Fill(Path::Circle({52.f, 92.f}, 5.f), palette::White.WithAlpha(0.6f));
        c.Fill(Path::Circle({72.f, 102.f}, 3.5f), palette::White.WithAlpha(0.5f));
        c.PopClip();
    }
    c.Stroke(glass, 6.f, Color::Hex(0x3A2A5C));
    // Drawn after the outline, and wider than the neck (46 to 82 against 52 to 76), so it covers
    // the open mouth.
    c.Fill(Path::RoundedRect({46.f, 6.f, 36.f, 14.f}, 5.f), Paint::Linear({0, 6}, {0, 20}, Color::Hex(0xC98A5A), Color::Hex(0x8A5230)));
    c.Stroke(Path::RoundedRect({46.f, 6.f, 36.f, 14.f}, 5.f), 4.f, Color::Hex(0x3A2A5C));
    Gloss(c, {44.f, 76.f}, {7.f, 16.f}, 15.f, 0.7f);
}

}  // namespace

// The count is captured by value because the painter runs after this returns, and it is part of
// the name so that discs with different counts are told apart.
engine::Drawing WheelDisc(int slices) {
    return {"WheelDisc" + std::to_string(slices), {512.f, 512.f},
            [slices](Canvas& c, const Material&, Vec2) { Disc(c, slices); }, kNoInputs};
}

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const engine::Drawing& WheelPointer() {
    static const engine::Drawing d{"WheelPointer", {kIconDesign, kIconDesign}, Pointer, kNoInputs};
    return d;
}

const engine::Drawing& SolidDisc() {
    // Radius 63 around (64, 64) leaves a margin of one unit on each side.
    static const engine::Drawing d{"SolidDisc", {kIconDesign, kIconDesign},
                                   [](Canvas& c, const Material&, Vec2) { c.Fill(Path::Circle({64.f, 64.f}, 63.f), palette::White); },
                                   kNoInputs};
    return d;
}

const engine::Drawing& WheelHub() {
    static const engine::Drawing d{"WheelHub", {kIconDesign, kIconDesign}, Hub, kNoInputs};
    return d;
}

// An icon name that cannot be read as a prize gets the coin picture. Amounts are not drawn, so all
// experience prizes share one image, as do all coin prizes.
engine::Drawing PrizeIcon(const std::string& iconName) {
    auto prize = WheelPrize::FromIconName(iconName);
    const auto kind = prize ? prize->kind : WheelPrize::Kind::Coins;
    const int number = prize ? prize->number : 0;
    if (kind == WheelPrize::Kind::Potion) {
        const Color tints[] = {Color::Hex(0xFFD23A), Color::Hex(0xFF5C7A), Color::Hex(0x5CC8FF), Color::Hex(0x7BE05C)};
        // Potion 1 takes the first tint and potion 5 wraps round to it again. The max keeps number
        // 0 from turning into a huge unsigned index.
        const Color tint = tints[size_t(std::max(number - 1, 0)) % 4];
        return {"PrizePotion" + std::to_string(number), {kIconDesign, kIconDesign},
                [tint](Canvas& c, const Material&, Vec2) { Flask(c, tint, false); }, kNoInputs};
    }
    if (kind == WheelPrize::Kind::Experience)
        return {"PrizeXp", {kIconDesign, kIconDesign}, [](Canvas& c, const Material&, Vec2) { XpStar(c); }, kNoInputs};
    return {"PrizeCoins", {kIconDesign, kIconDesign}, [](Canvas& c, const Material&, Vec2) { CoinPile(c); }, kNoInputs};
}

const engine::Drawing& ExperienceIcon() {
    static const engine::Drawing d{"ExperienceIcon", {kIconDesign, kIconDesign},
                                   [](Canvas& c, const Material&, Vec2) { XpStar(c); }, kNoInputs};
    return d;
}

const engine::Drawing& RouletteButtonIcon() {
    static const engine::Drawing d{"RouletteButtonIcon", {kIconDesign, kIconDesign},
                                   [](Canvas& c, const Material&, Vec2) {
                                       c.Save();
                                       c.Translate({8.f, 14.f});
                                       // The 512 wheel shrinks to about 113 units, with its centre
                                       // near (64, 70).
                                       c.Scale(0.22f, 0.22f);
                                       Disc(c, 8);
                                       c.Restore();
                                       // Restoring first keeps the wheel's scale from multiplying
                                       // into the pointer's. The pointer's tip then lands near
                                       // (64, 32), inside the top slice.
                                       c.Save();
                                       c.Translate({44.f, -6.f});
                                       c.Scale(0.32f, 0.32f);
                                       Pointer(c, Material{}, {});
                                       c.Restore();
                                   },
                                   kNoInputs};
    return d;
}

const engine::Drawing& EmptyPotionIcon() {
    // White is only a filler argument here, as an empty flask paints no liquid.
    static const engine::Drawing d{"EmptyPotionIcon", {kIconDesign, kIconDesign},
                                   [](Canvas& c, const Material&, Vec2) { Flask(c, palette::White, true); }, kNoInputs};
    return d;
}

engine::Drawing PotionIcon(int potionType) {
    static const Color tints[] = {Color::Hex(0x7BD93A), Color::Hex(0xC6FF2E), Color::Hex(0x4A8CFF), Color::Hex(0xFF7AD9),
                                  Color::Hex(0x3A3450), Color::Hex(0x6EF0FF), Color::Hex(0xFF4A3A), Color::Hex(0xFF5C7A),
                                  Color::Hex(0xB88A4A), Color::Hex(0x8A9A5A), Color::Hex(0xFFA53A), Color::Hex(0xFFB6C8),
                                  Color::Hex(0xD98CFF)};
    // One tint for each type from 0 to 12; a new type needs a tint and a higher bound.
    // Out-of-range types borrow the nearest end's colour, yet keep their own number in the name:
    // type 20 is painted as 12 but named PotionIcon20.
    const Color tint = tints[size_t(std::clamp(potionType, 0, 12))];
    return {"PotionIcon" + std::to_string(potionType), {kIconDesign, kIconDesign},
            [tint](Canvas& c, const Material&, Vec2) { Flask(c, tint, false); }, kNoInputs};
}

}  // namespace pofo::art
