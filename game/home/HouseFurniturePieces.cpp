// The customizable pieces of the trophy room, the bedroom, the bathroom and the kitchen, each
// in its variants, drawn where they stand in their room's 1080 x 1920 box.
#include <array>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/home/HouseFurnitureArt.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/HouseRoomPieces.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// Draws the pedestal first and then one of two prizes on its top at y = 1260. Coordinates are room
// units, as in every piece here, and DrawFurniturePiece has already brought the variant into 0..2.
void Trophy(Canvas& c, int variant) {
    // Gold, silver, and a crystal star.
    const std::array<Color, 3> metals{palette::Gold, Color::Hex(0xD7DCE6), Color::Hex(0x9AF6FF)};
    RectF ped{850.f, 1260.f, 180.f, 320.f};
    c.Shadow(Path::Rect(ped), Color{0.1f, 0.05f, 0.05f, 0.35f}, 10.f, {0.f, 10.f});
    c.Fill(Path::Rect(ped), Paint::Linear({ped.x, 0.f}, {ped.Right(), 0.f}, Color::Hex(0xF3ECE4), Color::Hex(0xC9BBAA)));
    c.Fill(Path::Rect({ped.x - 10.f, ped.y, ped.w + 20.f, 24.f}), Color::Hex(0xE6D6C4));
    // The plaque takes the prize's own metal, a little darker, so it changes with the variant. It
    // is centred under the prize: 890 to 990 on a pedestal from 850 to 1030.
    c.Fill(Path::RoundedRect({ped.x + 40.f, ped.y + 120.f, 100.f, 60.f}, 8.f), Shade(Look(metals, variant), -0.15f));  // the plaque
    if (variant == 2) {
        Vec2 centre{940.f, 1120.f};
        // Base, stem and star overlap from the bottom up: the base ends at 1260 on the pedestal,
        // the stem runs from 1160 to 1204 into the base, and the star covers the stem's upper end.
        c.Fill(Path::RoundedRect({900.f, 1200.f, 80.f, 60.f}, 10.f), Color::Hex(0x5A3A2A));
        c.Fill(Path::Rect({928.f, 1160.f, 24.f, 44.f}), Color::Hex(0x6FD0E0));
        c.Fill(Path::Star(centre, 90.f, 40.f, 5), Paint::Linear({850.f, 1030.f}, {1030.f, 1210.f}, Color::Hex(0xE8FEFF), Color::Hex(0x44C8E0)));
        c.Stroke(Path::Star(centre, 90.f, 40.f, 5), 5.f, Color::Hex(0x2A9AB8));
        Gloss(c, {915.f, 1090.f}, {12.f, 26.f}, -30.f, 0.8f);
        // The crystal star replaces the cup, so the variant must leave before DrawCup.
        return;
    }
    DrawCup(c, {940.f, 1260.f}, 1.4f, Look(metals, variant));
}

// The carpet is a trapezoid, 240 wide where the floor begins and 480 at the bottom of the room,
// which makes it seem to run towards the viewer.
void TrophyCarpet(Canvas& c, int variant) {
    const std::array<Color, 3> wools{Color::Hex(0xC8283C), Color::Hex(0x2F6FB8), Color::Hex(0x6A2A8A)};
    const Color wool = Look(wools, variant);
    Path carpet = Path::Polygon({{420.f, kHouseFloorTop}, {660.f, kHouseFloorTop}, {780.f, 1920.f}, {300.f, 1920.f}});
    c.Fill(carpet, Paint::Linear({0.f, kHouseFloorTop}, {0.f, 1920.f}, Shade(wool, -0.1f), Shade(wool, 0.08f)));
    // A gold hem along both edges.
    c.Stroke(Path().MoveTo({436.f, kHouseFloorTop}).LineTo({326.f, 1920.f}), 10.f, palette::Gold);
    // The hems follow the perspective too: each lies 16 units inside the edge at the top (660 to
    // 644) and 26 at the bottom (780 to 754).
    c.Stroke(Path().MoveTo({644.f, kHouseFloorTop}).LineTo({754.f, 1920.f}), 10.f, palette::Gold);
    if (variant == 2)
        for (float y = 1320.f; y < 1900.f; y += 150.f) c.Fill(Path::Star({540.f, y}, 30.f, 13.f, 5), palette::Gold.WithAlpha(0.85f));
}

// Painted from back to front: headboard, frame, mattress, blanket, pillow. Each layer hides part
// of the one before, so changing the order would bring covered edges into view. Most parts are
// placed from the frame and follow it when it moves, but the shadow and the heights of the
// headboard and its star are fixed.
void Bed(Canvas& c, int variant) {
    const std::array<std::array<Color, 2>, 3> blankets{{{Color::Hex(0x9AD4FF), Color::Hex(0x5FA8E8)},
                                                        {Color::Hex(0xFFC2DA), Color::Hex(0xFF7AA8)},
                                                        {Color::Hex(0xFFE27A), Color::Hex(0xC98A12)}}};
    const auto& blanketColor = Look(blankets, variant);
    RectF frame{560.f, 1120.f, 500.f, 300.f};
    GroundShadow(c, {810.f, 1430.f}, {260.f, 30.f}, 0.35f);
    c.Fill(Path::RoundedRect({frame.Right() - 60.f, 900.f, 50.f, 520.f}, 20.f), Color::Hex(0x8E5A33));  // headboard post
    c.Fill(Path::RoundedRect({frame.Right() - 250.f, 920.f, 230.f, 300.f}, 40.f), Color::Hex(0xB57744));  // headboard
    c.Fill(Path::RoundedRect(frame, 30.f), Paint::Linear({0.f, frame.y}, {0.f, frame.Bottom()}, Color::Hex(0xB57744), Color::Hex(0x8E5A33)));
    RectF mattress{frame.x + 10.f, frame.y - 40.f, frame.w - 70.f, 110.f};
    c.Fill(Path::RoundedRect(mattress, 30.f), palette::White);
    // The blanket stops 200 short of the frame's right end, at x = 860, which leaves the mattress
    // bare for the pillow at 850 to 1000.
    RectF blanket{frame.x, frame.y + 10.f, frame.w - 200.f, 150.f};
    c.Fill(Path::RoundedRect(blanket, 34.f), Paint::Linear({0.f, blanket.y}, {0.f, blanket.Bottom()}, blanketColor[0], blanketColor[1]));
    // The marks stay 20 clear of the blanket's right edge: x runs 600, 680, 760, and 840 is
    // already out, so there are three.
    for (float x = blanket.x + 40.f; x < blanket.Right() - 20.f; x += 80.f)
        c.Fill(variant == 1 ? Path::Circle({x, blanket.y + 70.f}, 14.f) : Path::Star({x, blanket.y + 70.f}, 18.f, 8.f, 5), palette::White.WithAlpha(0.7f));
    // The headboard spans 810 to 1040, so its middle is 925, which is 135 in from the frame's
    // right end.
    if (variant == 2) c.Fill(Path::Star({frame.Right() - 135.f, 900.f}, 40.f, 18.f, 5), palette::Gold);  // a crown star on the headboard
    c.Fill(Path::RoundedRect({frame.Right() - 210.f, frame.y - 90.f, 150.f, 90.f}, 40.f), Color::Hex(0xFFF8EC));  // pillow
}

// Everything but the glow and lamp colors hangs on one floor point, base, and heights are measured
// up from it; moving the piece means moving base and its box in the table together.
void Nightstand(Canvas& c, int variant) {
    // Wood with a yellow lamp, white with a blue one, night blue with a moon.
    const std::array<std::array<Color, 3>, 3> looks{{{Color::Hex(0xE9C08F), Color::Hex(0xC9955E), Color::Hex(0xFFC93C)},
                                                    {Color::Hex(0xFFFFFF), Color::Hex(0xD9E2EC), Color::Hex(0x8EC9FF)},
                                                    {Color::Hex(0x4A5AB8), Color::Hex(0x2A3478), Color::Hex(0xFFF4C2)}}};
    // The three colors of a look are the top of the wood, its bottom, and the lamp. The outline,
    // knob and lamp stem are darker shades of the second.
    const auto& look = Look(looks, variant);
    const Vec2 base{150.f, 1420.f};
    GroundShadow(c, base, {110.f, 20.f}, 0.35f);
    RectF box{base.x - 90.f, base.y - 200.f, 180.f, 200.f};
    c.Fill(Path::RoundedRect(box, 14.f), Paint::Linear({0.f, box.y}, {0.f, box.Bottom()}, look[0], look[1]));
    c.Stroke(Path::RoundedRect(box.Inflated(-18.f), 8.f), 5.f, Shade(look[1], -0.25f));
    c.Fill(Path::Circle({base.x, base.y - 100.f}, 10.f), Shade(look[1], -0.45f));
    // The lamp with its glow.
    c.Fill(Path::Circle({base.x, base.y - 330.f}, 150.f), Paint::Radial({base.x, base.y - 330.f}, 150.f, look[2].WithAlpha(0.5f), look[2].WithAlpha(0.f)));
    // The stem runs from 1100 down to 1220, the top of the cabinet. It comes after the glow so
    // that the glow does not wash over it.
    c.Fill(Path::Rect({base.x - 8.f, base.y - 320.f, 16.f, 120.f}), Shade(look[1], -0.45f));
    if (variant == 2) {
        c.Fill(Path::Circle({base.x, base.y - 350.f}, 56.f), look[2]);
        // The crescent is a moon partly covered by a second disc, shifted right and up. The cover
        // is paint in a fixed blue, not a hole, and it reaches past the moon's edge, so it shows
        // as a disc of its own.
        c.Fill(Path::Circle({base.x + 22.f, base.y - 366.f}, 48.f), Color::Hex(0x7E8CE0));
        return;
    }
    c.Fill(Path::Polygon({{base.x - 80.f, base.y - 300.f}, {base.x + 80.f, base.y - 300.f}, {base.x + 50.f, base.y - 400.f}, {base.x - 50.f, base.y - 400.f}}),
           Paint::Linear({0.f, base.y - 400.f}, {0.f, base.y - 300.f}, Shade(look[2], 0.4f), look[2]));
}

// The frame is common to all variants; each branch then fills the inner area with its own
// background before its motif. The last branch also serves as the default.
void Picture(Canvas& c, int variant) {
    // A moon at night, a sun over hills, a heart.
    RectF frame{90.f, 560.f, 200.f, 240.f};
    c.Shadow(Path::RoundedRect(frame, 14.f), Color{0.1f, 0.05f, 0.1f, 0.3f}, 8.f, {0.f, 8.f});
    c.Fill(Path::RoundedRect(frame, 14.f), Color::Hex(0xFFD27F));
    RectF art = frame.Inflated(-16.f);
    if (variant == 1) {
        c.Fill(Path::RoundedRect(art, 8.f), Paint::Linear({0.f, art.y}, {0.f, art.Bottom()}, Color::Hex(0x6CC3FF), Color::Hex(0xD8F1FF)));
        c.Fill(Path::Circle({200.f, 640.f}, 34.f), Color::Hex(0xFFE066));
        // The hills reach down to y = 860 while the frame ends at 800, so they are cut to the
        // inner picture. The clip has to be popped before anything else is drawn.
        c.PushClip(Path::RoundedRect(art, 8.f));
        c.Fill(Path::Ellipse({150.f, 790.f}, {120.f, 70.f}), Color::Hex(0x6DBE5E));
        c.Fill(Path::Ellipse({250.f, 800.f}, {90.f, 60.f}), Color::Hex(0x4FA24A));
        c.PopClip();
    } else if (variant == 2) {
        c.Fill(Path::RoundedRect(art, 8.f), Color::Hex(0xFFE2EC));
        Path heart;
        // The outline starts at the lower tip, goes up the left side to the notch at 190, 640 and
        // comes back down the right. The right half mirrors the left about x = 190: control point
        // 110 answers to 270, and 165 to 215.
        heart.MoveTo({190.f, 740.f}).CubicTo({110.f, 690.f}, {120.f, 610.f}, {165.f, 615.f}).CubicTo({180.f, 617.f}, {190.f, 630.f}, {190.f, 640.f})
            .CubicTo({190.f, 630.f}, {200.f, 617.f}, {215.f, 615.f}).CubicTo({260.f, 610.f}, {270.f, 690.f}, {190.f, 740.f}).Close();
        c.Fill(heart, Color::Hex(0xFF5C93));
        Gloss(c, {160.f, 645.f}, {10.f, 16.f}, -30.f, 0.7f);
    } else {
        c.Fill(Path::RoundedRect(art, 8.f), Color::Hex(0x262A5C));
        c.Fill(Path::Circle({190.f, 680.f}, 50.f), Color::Hex(0xFFF4C2));
        // This disc has the background's exact color, which turns the moon into a crescent. Change
        // the two colors together.
        c.Fill(Path::Circle({212.f, 664.f}, 44.f), Color::Hex(0x262A5C));
        // Only the first entry names its type; the bare braces after it take the same one.
        for (Vec2 s : {Vec2{130.f, 610.f}, {250.f, 740.f}, {140.f, 750.f}}) c.Fill(Sparkle(s, 10.f), Color::Hex(0xFFF1A8));
    }
}

// The feet go in before the body, which covers their inner upper corners, and the foam and duck
// come after the rim so that they overlap it.
void Bathtub(Canvas& c, int variant) {
    // White, pink and mint enamel, each with its feet and a duck on the rim.
    const std::array<std::array<Color, 3>, 3> looks{{{palette::White, Color::Hex(0xD6E6F2), Color::Hex(0xA9C2D6)},
                                                    {Color::Hex(0xFFD6E4), Color::Hex(0xFF9EBE), Color::Hex(0xD9708F)},
                                                    {Color::Hex(0xD6F7EA), Color::Hex(0x9ADFC4), Color::Hex(0x5FB898)}}};
    // The look's colors are the enamel at the top, the enamel at the bottom, and the outline; the
    // rim is a lighter shade of the first.
    const auto& look = Look(looks, variant);
    RectF tub{120.f, 1180.f, 840.f, 300.f};
    GroundShadow(c, {540.f, 1490.f}, {420.f, 30.f}, 0.3f);
    for (float x : {190.f, 890.f}) c.Fill(Path::RoundedRect({x - 30.f, 1440.f, 60.f, 60.f}, 20.f), palette::GoldDark);
    Path body;
    // The sides curve in from the full width of 840 at the rim to a flat bottom from x = 320 to
    // 760. Both curves use the same offsets, so the tub stays symmetric.
    body.MoveTo({tub.x, tub.y}).LineTo({tub.Right(), tub.y}).CubicTo({tub.Right(), tub.y + 260.f}, {tub.Right() - 80.f, tub.Bottom()}, {tub.Right() - 200.f, tub.Bottom()})
        .LineTo({tub.x + 200.f, tub.Bottom()}).CubicTo({tub.x + 80.f, tub.Bottom()}, {tub.x, tub.y + 260.f}, {tub.x, tub.y}).Close();
    c.Fill(body, Paint::Linear({0.f, tub.y}, {0.f, tub.Bottom()}, look[0], look[1]));
    c.Stroke(body, 6.f, look[2]);
    c.Fill(Path::RoundedRect({tub.x - 20.f, tub.y - 24.f, tub.w + 40.f, 44.f}, 22.f), Shade(look[0], 0.3f));
    // Each pair is a bubble's x and radius. All centres sit 30 above the tub's top, at y = 1150,
    // in two groups that leave the middle free for the duck.
    for (auto [x, r] : {std::pair{200.f, 40.f}, {260.f, 30.f}, {820.f, 44.f}, {880.f, 30.f}, {760.f, 26.f}})
        c.Fill(Path::Circle({x, tub.y - 30.f}, r), palette::White.WithAlpha(0.9f));
    // The rubber duck.
    c.Fill(Path::Ellipse({640.f, 1140.f}, {46.f, 30.f}), Color::Hex(0xFFD93C));
    c.Fill(Path::Circle({670.f, 1105.f}, 24.f), Color::Hex(0xFFD93C));
    c.Fill(Path::Polygon({{690.f, 1100.f}, {716.f, 1108.f}, {690.f, 1116.f}}), Color::Hex(0xFF8A3C));
    c.Fill(Path::Circle({676.f, 1098.f}, 4.f), palette::Ink);
}

// One rounded rectangle gives all three shapes, by its size and corner radius alone.
void Mirror(Canvas& c, int variant) {
    // An oval in gold, a square in silver, a round one in pink.
    RectF mirror{70.f, 520.f, 260.f, 340.f};
    // A radius of 130 is half the width of 260, so the ends become half circles. With a height of
    // 340 that leaves straight sides of 80 between them; the third variant is 260 high and becomes
    // a full circle.
    const std::array<float, 3> radii{130.f, 24.f, 130.f};
    const std::array<Color, 3> frames{Color::Hex(0xFFD27F), Color::Hex(0xC9D3DE), Color::Hex(0xFF8FB8)};
    // The shorter box keeps the middle at y = 690, as 520 + 170 and 560 + 130 both give it, so the
    // variants hang at the same height.
    if (variant == 2) mirror = {70.f, 560.f, 260.f, 260.f};
    const float r = Look(radii, variant);
    c.Shadow(Path::RoundedRect(mirror, r), Color{0.1f, 0.1f, 0.2f, 0.25f}, 8.f, {0.f, 8.f});
    c.Fill(Path::RoundedRect(mirror, r), Look(frames, variant));
    RectF glass = mirror.Inflated(-14.f);
    c.Fill(Path::RoundedRect(glass, std::max(4.f, r - 10.f)), Paint::Linear({0.f, glass.y}, {0.f, glass.Bottom()}, Color::Hex(0xDFF4FF), Color::Hex(0xA8D8F0)));
    // The streak of light starts at y = 540, above the glass of the round variant, so it is
    // clipped. The clip repeats the shape of the glass; a change to one radius needs the same
    // change in the other.
    c.PushClip(Path::RoundedRect(glass, std::max(4.f, r - 10.f)));
    c.Fill(Path::Polygon({{120.f, 800.f}, {220.f, 540.f}, {260.f, 560.f}, {160.f, 820.f}}), palette::White.WithAlpha(0.4f));
    c.PopClip();
}

// Only the body's color depends on the variant; the seam, handles and magnets are the same for all
// three.
void Fridge(Canvas& c, int variant) {
    const std::array<Color, 3> bodies{Color::Hex(0xEAF6FF), Color::Hex(0xB8F0D8), Color::Hex(0xFF8A8A)};
    const Color body = Look(bodies, variant);
    RectF fridge{40.f, 620.f, 260.f, 800.f};
    GroundShadow(c, {170.f, 1420.f}, {140.f, 22.f}, 0.35f);
    c.Fill(Path::RoundedRect(fridge, 30.f), Paint::Linear({fridge.x, 0.f}, {fridge.Right(), 0.f}, Shade(body, 0.1f), Shade(body, -0.12f)));
    // The seam at y = 900 splits the body into an upper and a lower door, and each gets one
    // handle: 760 to 850 above it, 1000 to 1090 below.
    c.Fill(Path::Rect({fridge.x, 900.f, fridge.w, 8.f}), Color::Hex(0x8AA8C0));
    for (float y : {760.f, 1000.f}) c.Fill(Path::RoundedRect({fridge.Right() - 40.f, y, 16.f, 90.f}, 8.f), Color::Hex(0x8AA8C0));
    c.Fill(Path::Circle({120.f, 700.f}, 22.f), Color::Hex(0xFF5C5C));  // magnets
    c.Fill(Path::Star({190.f, 720.f}, 22.f, 10.f, 5), Color::Hex(0xFFC93C));
}

// The counter runs to x = 1080, the right edge of the room. Only the cabinet's colors change with
// the variant, while worktop, stove and pot stay as they are.
void Counter(Canvas& c, int variant) {
    // Orange, mint, and dark wood, with the stove and a pot on the boil.
    const std::array<std::array<Color, 2>, 3> looks{{{Color::Hex(0xF2A65A), Color::Hex(0xC97A3A)},
                                                    {Color::Hex(0x9ADFC4), Color::Hex(0x5FB898)},
                                                    {Color::Hex(0x8E5A33), Color::Hex(0x5E3A20)}}};
    const auto& look = Look(looks, variant);
    RectF counter{700.f, 1060.f, 380.f, 380.f};
    GroundShadow(c, {890.f, 1440.f}, {180.f, 22.f}, 0.35f);
    c.Fill(Path::Rect(counter), Paint::Linear({0.f, counter.y}, {0.f, counter.Bottom()}, look[0], look[1]));
    // Two doors, 160 wide with a gap of 20, fill the front from 720 to 1060. The handle is placed
    // from its door's x, so both sit at the right side of their doors.
    for (float x : {720.f, 900.f}) {
        c.Stroke(Path::RoundedRect({x, 1130.f, 160.f, 280.f}, 10.f), 5.f, Shade(look[1], -0.25f));
        c.Fill(Path::RoundedRect({x + 120.f, 1250.f, 14.f, 50.f}, 7.f), Color::Hex(0xE0D6CC));
    }
    // The worktop covers the upper 10 units of the cabinet and juts out 10 to the left.
    c.Fill(Path::Rect({690.f, 1040.f, 390.f, 30.f}), Color::Hex(0xE0D6CC));
    c.Fill(Path::Ellipse({880.f, 1040.f}, {70.f, 10.f}), Color::Hex(0x4A4A4A));
    // The pot's bottom is at 940 + 100 = 1040, the top of the worktop, and it hides the back half
    // of the hotplate drawn before it.
    RectF pot{810.f, 940.f, 140.f, 100.f};
    c.Fill(Path::RoundedRect(pot, 20.f), Color::Hex(0xD6455B));
    c.Fill(Path::RoundedRect({pot.x - 12.f, pot.y - 12.f, pot.w + 24.f, 20.f}, 10.f), Color::Hex(0x9E2F3F));
    for (float x : {850.f, 890.f, 920.f})
        c.Stroke(Path().MoveTo({x, 900.f}).QuadTo({x - 20.f, 860.f}, {x, 820.f}).QuadTo({x + 20.f, 780.f}, {x, 740.f}), 8.f, palette::White.WithAlpha(0.5f));
}

}  // namespace

// The table for rooms 1 to 4. Its order gives the indices 0 (trophy) to 8 (counter), and the other
// half of the house follows, so a new row here moves every index after it.
std::span<const FurnitureArt> FurnitureArtsA() {
    // Each row holds id, room, box, number of looks and drawing function. The box must enclose all
    // the function paints, shadows and glow included: the steam above the pot ends at 740, and the
    // counter's box starts at 720. The looks must match the function's color arrays, three entries
    // each, so a fourth look needs both. The storage is static because the returned span only
    // points to it.
    static constexpr FurnitureArt kPieces[] = {
        {"trophy", 1, {810.f, 990.f, 260.f, 610.f}, 3, Trophy},
        {"trophyCarpet", 1, {290.f, 1230.f, 500.f, 690.f}, 3, TrophyCarpet},
        {"bed", 2, {530.f, 840.f, 550.f, 640.f}, 3, Bed},
        {"nightstand", 2, {0.f, 880.f, 310.f, 570.f}, 3, Nightstand},
        {"picture", 2, {70.f, 540.f, 240.f, 290.f}, 3, Picture},
        {"bathtub", 3, {80.f, 1060.f, 920.f, 480.f}, 3, Bathtub},
        {"mirror", 3, {50.f, 500.f, 300.f, 390.f}, 3, Mirror},
        {"fridge", 4, {20.f, 600.f, 310.f, 860.f}, 3, Fridge},
        {"counter", 4, {680.f, 720.f, 400.f, 750.f}, 3, Counter},
    };
    return kPieces;
}

}  // namespace pofo::art
