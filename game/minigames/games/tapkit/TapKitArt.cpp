/*
 * Draws the icons from fixed coordinates in a 256 x 256 box centred on 128, ignoring the material
 * and size passed in. The four power-up icons start with Badge and paint their symbol over it, so
 * the order of calls is the order of layers. The macros at the end tie each local function to its
 * public drawing.
 */
#include "game/minigames/games/tapkit/TapKitArt.h"

#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// A round glossy badge, the base of every power-up icon.
void Badge(Canvas& c, Color top, Color bottom) {
    // With half of the 10-wide outline the disc reaches 117 from the centre, leaving 11 units to
    // the edge of the box for the shadow.
    const Path disc = Path::Circle({128, 128}, 112);
    c.Shadow(disc, Color{0, 0, 0, 0.3f}, 10.f, {0, 8});
    c.Fill(disc, Paint::Linear({0, 16}, {0, 240}, top, bottom));
    c.Stroke(disc, 10.f, Shade(bottom, -0.35f));
    Gloss(c, {100, 70}, {60, 30}, -20.f, 0.55f);
}

void ShieldBadge(Canvas& c, const Material&, Vec2) {
    Badge(c, Color::Hex(0x8FE3FF), Color::Hex(0x2F8FE0));
    Path shield;
    // The outline mirrors itself about x = 128: its shoulders at 60 and 196 are both 68 away.
    // Moving a point on one side needs the same move on the other.
    shield.MoveTo({128, 46}).LineTo({196, 72}).CubicTo({196, 140}, {170, 186}, {128, 210})
        .CubicTo({86, 186}, {60, 140}, {60, 72}).Close();
    // The 46 and 210 are the top and bottom of the path and have to follow it if it is reshaped.
    IconShape(c, shield, 46, 210, {Color::Hex(0xFFFFFF), Color::Hex(0xCFE9FF), Color::Hex(0x1F5FA8), 8.f, 0.2f});
    c.Fill(Path::Star({128, 124}, 38, 17, 5, -90.f), Paint::Linear({0, 86}, {0, 162}, palette::GoldLight, palette::Gold));
}

void MiniIcon(Canvas& c, const Material&, Vec2) {
    Badge(c, Color::Hex(0xC9A6FF), Color::Hex(0x7A4FE0));
    // Two arrows pointing in at a small dot: shrink.
    const Color ink = palette::White;
    c.Fill(Path::Circle({128, 128}, 30), Paint::Linear({0, 98}, {0, 158}, palette::White, Color::Hex(0xE6DAFF)));
    for (int side : {-1, 1}) {
        const float x0 = 128 + side * 92.f, x1 = 128 + side * 46.f;
        c.Stroke(Path().MoveTo({x0, 128}).LineTo({x1, 128}), 16.f, ink);
        c.Fill(Path::Polygon({{x1 - side * 4.f, 100}, {x1 - side * 4.f, 156}, {x1 + side * 22.f, 128}}), ink);
    }
}

void DoubleIcon(Canvas& c, const Material&, Vec2) {
    Badge(c, palette::GoldLight, palette::GoldDark);
    Path x2;
    // "x2" drawn as shapes so it needs no font.
    c.Stroke(Path().MoveTo({62, 104}).LineTo({106, 160}), 18.f, palette::White);
    // The two strokes cross at their shared midpoint, (84, 132).
    c.Stroke(Path().MoveTo({106, 104}).LineTo({62, 160}), 18.f, palette::White);
    // The path of the 2 stays open, because it is stroked as a line; closing it would draw an
    // extra edge back to its start.
    x2.MoveTo({130, 96}).CubicTo({150, 66}, {204, 74}, {198, 110}).CubicTo({194, 132}, {160, 146}, {134, 168})
        .LineTo({202, 168});
    c.Stroke(x2, 18.f, palette::White);
}

void SlowIcon(Canvas& c, const Material&, Vec2) {
    Badge(c, Color::Hex(0xA8F0C8), Color::Hex(0x2FAE6E));
    const Path face = Path::Circle({128, 128}, 70);
    c.Fill(face, palette::White);
    c.Stroke(face, 10.f, Color::Hex(0x1E6E46));
    // Both clock hands start at the centre of the face. This one is 48 long and points straight
    // up, the next about 35, so they read as a long and a short hand.
    c.Stroke(Path().MoveTo({128, 128}).LineTo({128, 80}), 12.f, Color::Hex(0x1E6E46));
    c.Stroke(Path().MoveTo({128, 128}).LineTo({160, 142}), 12.f, Color::Hex(0x1E6E46));
}

void Bubble(Canvas& c, const Material&, Vec2) {
    const Path ball = Path::Circle({128, 128}, 118);
    // The opacity climbs from 0.05 in the middle to 0.65 at the rim, so whatever is inside the
    // bubble stays visible and the edge still shows.
    c.Fill(ball, Paint::Radial({128, 128}, {118, 118},
                               {{0.f, Color::Hex(0x9FE8FF, 0.05f)}, {0.75f, Color::Hex(0x7FD6FF, 0.18f)},
                                {1.f, Color::Hex(0xBFF2FF, 0.65f)}}));
    c.Stroke(ball, 5.f, Color::Hex(0xE8FBFF, 0.8f));
    Gloss(c, {90, 70}, {44, 22}, -30.f, 0.7f);
}

void Hand(Canvas& c, const Material&, Vec2) {
    // A pointing finger over a ripple.
    c.Stroke(Path::Circle({110, 70}, 40), 8.f, palette::White.WithAlpha(0.7f));
    // The rings come before the hand so that the finger covers them. They are centred on x = 110,
    // the middle of a fingertip that runs from 96 to 124.
    c.Stroke(Path::Circle({110, 70}, 62), 5.f, palette::White.WithAlpha(0.35f));
    Path hand;
    hand.MoveTo({96, 72}).CubicTo({96, 56}, {124, 56}, {124, 72}).LineTo({124, 130}).CubicTo({150, 124}, {190, 134}, {196, 160})
        .CubicTo({204, 196}, {186, 230}, {160, 244}).LineTo({110, 244}).CubicTo({88, 222}, {70, 196}, {60, 170})
        .CubicTo({54, 152}, {76, 144}, {96, 164}).Close();
    IconShape(c, hand, 56, 244, {palette::White, Color::Hex(0xFFE3CF), palette::Ink, 8.f, 0.3f});
}

}  // namespace

// The 256 x 256 size has to match the coordinates used above, which do not scale with it.
POFO_MINIGAME_DRAWING(ShieldPowerupIcon, "tapkit/shield", 256.f, 256.f, ShieldBadge)
POFO_MINIGAME_DRAWING(MiniPowerupIcon, "tapkit/mini", 256.f, 256.f, MiniIcon)
POFO_MINIGAME_DRAWING(DoublePowerupIcon, "tapkit/double", 256.f, 256.f, DoubleIcon)
POFO_MINIGAME_DRAWING(SlowPowerupIcon, "tapkit/slow", 256.f, 256.f, SlowIcon)
POFO_MINIGAME_DRAWING(ShieldBubbleArt, "tapkit/bubble", 256.f, 256.f, Bubble)
POFO_MINIGAME_DRAWING(TapHandArt, "tapkit/hand", 256.f, 256.f, Hand)

}  // namespace pofo::art
