/*
 * Paints the pictures of the wood game as vector shapes, layer over layer, so the order of the
 * calls decides what covers what. The backdrop and trunk scale with the area they are given, while
 * the other drawings use fixed coordinates inside their own design boxes. Tree and Leaves are
 * shared helpers that place their shapes relative to a point and a size. The macros at the end tie
 * each painting function to a drawing name and box. Y grows downwards throughout.
 */
#include "game/minigames/games/wood/WoodArt.h"

#include <cmath>
#include <random>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr Color kBark = Color::Hex(0x8A5A34);
constexpr Color kBarkDark = Color::Hex(0x5C3A20);
constexpr Color kLeaf = Color::Hex(0x5CC25A);
constexpr Color kLeafDark = Color::Hex(0x2F8A3E);

// The base is the middle of the trunk's foot. For h = 100 the tiers start 35, 57 and 79 above it
// with half widths 42, 32 and 22, and the last tip reaches 117, so a tree stands somewhat taller
// than h.
void Tree(Canvas& c, Vec2 base, float h, Color leaf) {
    c.Fill(Path::RoundedRect({base.x - h * 0.05f, base.y - h * 0.45f, h * 0.1f, h * 0.45f}, 4.f), Shade(leaf, -0.55f));
    for (int i = 0; i < 3; ++i) {
        float y = base.y - h * (0.35f + 0.22f * float(i));
        float w = h * (0.42f - 0.1f * float(i));
        c.Fill(Path::Polygon({{base.x - w, y}, {base.x + w, y}, {base.x, y - h * 0.38f}}), Shade(leaf, -0.08f * float(i)));
    }
}

void Backdrop(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x, h = area.y;
    c.Fill(Path::Rect({0.f, 0.f, w, h}),
           Paint::Linear({0.f, 0.f}, {0.f, h}, {{0.f, Color::Hex(0x7CC8FF)}, {0.6f, Color::Hex(0xCDEBFF)}, {1.f, Color::Hex(0xE8F7E0)}}));
    c.Fill(Path::Circle({w * 0.82f, h * 0.12f}, h * 0.05f), Paint::Radial({w * 0.82f, h * 0.12f}, h * 0.09f, Color::Hex(0xFFF4B0), Color::Hex(0xFFF4B0, 0.f)));
    c.Fill(Path::Circle({w * 0.82f, h * 0.12f}, h * 0.035f), Color::Hex(0xFFF7C8));
    for (Vec2 cloud : {Vec2{0.18f, 0.1f}, Vec2{0.55f, 0.2f}, Vec2{0.9f, 0.3f}}) {
        Vec2 p{cloud.x * w, cloud.y * h};
        // Cloud centres scale with the area, but the puffs keep a fixed size and spacing. They are
        // translucent, so the overlaps look denser.
        for (Vec2 o : {Vec2{-50.f, 8.f}, Vec2{0.f, -14.f}, Vec2{50.f, 6.f}, Vec2{0.f, 16.f}})
            c.Fill(Path::Circle({p.x + o.x, p.y + o.y}, 44.f), palette::White.WithAlpha(0.85f));
    }
    // Two rows of hills with pines, then the meadow.
    Path far;
    far.MoveTo({0.f, h * 0.62f});
    // Nine arcs, each an eighth of the width, run from crest to crest with the control point
    // alternating between 0.56 and 0.5 of the height. The last one ends past the right edge, and
    // the outline then returns to it.
    for (int i = 0; i <= 8; ++i) far.QuadTo({w * (float(i) + 0.5f) / 8.f, h * (i % 2 ? 0.5f : 0.56f)}, {w * float(i + 1) / 8.f, h * 0.6f});
    far.LineTo({w, h}).LineTo({0.f, h}).Close();
    c.Fill(far, Paint::Linear({0.f, h * 0.5f}, {0.f, h}, Color::Hex(0x8FCF9A), Color::Hex(0x6FB27C)));
    // The fixed seed gives the same forest on every redraw. All the loops below share this one
    // sequence, so adding or removing a draw shifts everything placed after it.
    std::mt19937 rng(27);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 16; ++i) Tree(c, {u(rng) * w, h * (0.62f + 0.03f * u(rng))}, 140.f + 90.f * u(rng), Color::Hex(0x4E9E63));
    c.Fill(Path::Rect({0.f, h * 0.7f, w, h * 0.3f}), Paint::Linear({0.f, h * 0.7f}, {0.f, h}, Color::Hex(0x7ED36A), Color::Hex(0x4FA14B)));
    // These pines stand lower and are 230 to 350 in size against 140 to 230 for the row behind,
    // which makes them look nearer.
    for (int i = 0; i < 10; ++i) Tree(c, {u(rng) * w, h * (0.71f + 0.01f * u(rng))}, 230.f + 120.f * u(rng), Color::Hex(0x3F8F52));
    c.Fill(Path::Rect({0.f, h * 0.76f, w, h * 0.24f}), Paint::Linear({0.f, h * 0.76f}, {0.f, h}, Color::Hex(0x8BDC6E), Color::Hex(0x58A84A)));
    for (int i = 0; i < 140; ++i) {
        Vec2 p{u(rng) * w, h * (0.78f + 0.22f * u(rng))};
        c.Stroke(Path().MoveTo(p).LineTo({p.x + 4.f, p.y - 16.f}), 3.f, Color::Hex(0x3F8F3E, 0.6f));
    }
    for (int i = 0; i < 14; ++i) {
        Vec2 p{u(rng) * w, h * (0.8f + 0.18f * u(rng))};
        Color petal = i % 2 ? Color::Hex(0xFFF1F5) : Color::Hex(0xFFD34A);
        for (int k = 0; k < 5; ++k) {
            // The step is a fifth of a full turn in radians, so five petals close the ring evenly.
            // The centre is drawn last to cover their inner ends.
            float a = float(k) * 1.2566f;
            c.Fill(Path::Circle({p.x + std::cos(a) * 7.f, p.y + std::sin(a) * 7.f}, 6.f), petal);
        }
        c.Fill(Path::Circle(p, 5.f), Color::Hex(0xFF9A3C));
    }
}

void Trunk(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x;
    c.Fill(Path::Rect({0.f, 0.f, w, area.y}), Paint::Linear({0.f, 0.f}, {w, 0.f},
                                                            {{0.f, kBarkDark}, {0.3f, kBark}, {0.6f, Shade(kBark, 0.12f)}, {1.f, kBarkDark}}));
    // The section height is fixed, whatever the area. WoodPlayer's trunkSegment has the same
    // default of 200, and its bark jumps back by one section at a time, so the two must agree.
    for (float y = 0.f; y < area.y; y += 200.f) {
        // Each section has the same grain, so the column scrolls seamlessly by whole sections.
        for (float gx : {0.18f, 0.42f, 0.7f, 0.86f}) {
            Path grain;
            // The line starts and ends at the same x and with the same slope, 14 across for 60
            // down, so it runs on into the next section without a kink.
            grain.MoveTo({w * gx, y}).CubicTo({w * gx + 14.f, y + 60.f}, {w * gx - 14.f, y + 140.f}, {w * gx, y + 200.f});
            c.Stroke(grain, 5.f, Color::Hex(0x4A2E18, 0.45f));
        }
        // The knot and its ring reach from 76 to 144 within the section, so neither crosses a
        // seam.
        c.Fill(Path::Ellipse({w * 0.62f, y + 110.f}, {16.f, 24.f}), Color::Hex(0x4A2E18, 0.6f));
        c.Stroke(Path::Ellipse({w * 0.62f, y + 110.f}, {24.f, 34.f}), 4.f, Color::Hex(0x4A2E18, 0.35f));
        c.Stroke(Path().MoveTo({6.f, y + 1.f}).LineTo({w - 6.f, y + 1.f}), 3.f, Color::Hex(0x3A2210, 0.25f));
    }
    c.Fill(Path::Rect({w * 0.2f, 0.f, w * 0.12f, area.y}), palette::White.WithAlpha(0.08f));
    c.Stroke(Path().MoveTo({3.f, 0.f}).LineTo({3.f, area.y}), 6.f, Color::Hex(0x3A2210));
    c.Stroke(Path().MoveTo({w - 3.f, 0.f}).LineTo({w - 3.f, area.y}), 6.f, Color::Hex(0x3A2210));
}

void Leaves(Canvas& c, Vec2 center, float r) {
    // Offsets are fractions of r. The middle blob comes last so that it covers the gap where the
    // others meet.
    const Vec2 offsets[] = {{-0.6f, 0.1f}, {-0.1f, -0.45f}, {0.45f, -0.2f}, {0.2f, 0.35f}, {-0.35f, 0.45f}, {0.0f, 0.f}};
    for (Vec2 o : offsets) {
        Path blob = Path::Circle({center.x + o.x * r, center.y + o.y * r}, r * 0.55f);
        // The gradient's centre sits up and to the left of the blob's, which lights it from the
        // same side as the gloss below.
        c.Fill(blob, Paint::Radial({center.x + o.x * r - r * 0.15f, center.y + o.y * r - r * 0.2f}, r * 0.6f, Shade(kLeaf, 0.15f), kLeafDark));
        c.Stroke(blob, 4.f, Color::Hex(0x1F5E2A, 0.8f));
    }
    Gloss(c, {center.x - r * 0.3f, center.y - r * 0.4f}, {r * 0.25f, r * 0.1f}, -25.f, 0.5f);
}

void Branch(Canvas& c, const Material&, Vec2) {
    // Design box 420 x 200: the branch meets the trunk at the right edge.
    Path limb;
    // The limb is 48 high where it meets the trunk and narrows to about 26 at its tip. The upper
    // edge runs left and the lower one returns.
    limb.MoveTo({420.f, 80.f}).CubicTo({300.f, 70.f}, {200.f, 96.f}, {90.f, 92.f});
    limb.LineTo({92.f, 118.f}).CubicTo({210.f, 124.f}, {300.f, 110.f}, {420.f, 128.f}).Close();
    c.Shadow(limb, Color{0.f, 0.f, 0.f, 0.3f}, 8.f, {0.f, 6.f});
    c.Fill(limb, Paint::Linear({0.f, 80.f}, {0.f, 128.f}, Shade(kBark, 0.15f), kBarkDark));
    c.Stroke(limb, 5.f, Color::Hex(0x3A2210));
    Path twig;
    twig.MoveTo({250.f, 92.f}).QuadTo({230.f, 50.f}, {200.f, 40.f});
    c.Stroke(twig, 12.f, Color::Hex(0x3A2210));
    // The narrower second stroke leaves 2.5 of the dark one showing on each side as an outline.
    c.Stroke(twig, 7.f, kBark);
    // Drawn after the wood, so that the leaves hide the blunt end of the limb and the tip of the
    // twig.
    Leaves(c, {96.f, 100.f}, 70.f);
    Leaves(c, {196.f, 46.f}, 40.f);
}

void Stump(Canvas& c, const Material&, Vec2) {
    // Design box 420 x 180: the trunk's foot with roots and the cut ring of old chops.
    GroundShadow(c, {210.f, 160.f}, {200.f, 22.f}, 0.45f);
    Path foot;
    foot.MoveTo({80.f, 0.f}).LineTo({340.f, 0.f}).CubicTo({350.f, 90.f}, {390.f, 140.f}, {415.f, 162.f});
    foot.LineTo({5.f, 162.f}).CubicTo({30.f, 140.f}, {70.f, 90.f}, {80.f, 0.f}).Close();
    c.Fill(foot, Paint::Linear({80.f, 0.f}, {340.f, 0.f}, {{0.f, kBarkDark}, {0.4f, kBark}, {1.f, kBarkDark}}));
    c.Stroke(foot, 6.f, Color::Hex(0x3A2210));
    // The grooves fan out in proportion to their distance from the middle: the one at 130 ends at
    // 34, the one at 210 stays straight and the one at 290 ends at 386.
    for (float x : {130.f, 210.f, 290.f})
        c.Stroke(Path().MoveTo({x, 20.f}).QuadTo({x + (x - 210.f) * 0.6f, 110.f}, {x + (x - 210.f) * 1.2f, 160.f}), 5.f,
                 Color::Hex(0x3A2210, 0.5f));
    for (int i = 0; i < 5; ++i) c.Fill(Path::Ellipse({40.f + 85.f * float(i), 168.f}, {26.f, 8.f}), Color::Hex(0x3F8F3E, 0.8f));
}

void Axe(Canvas& c, const Material&, Vec2) {
    // Design box 160 x 260; the hand holds the bottom of the handle.
    Path handle = Path::RoundedRect({70.f, 40.f, 22.f, 215.f}, 10.f);
    c.Fill(handle, Paint::Linear({70.f, 0.f}, {92.f, 0.f}, Color::Hex(0xD89A5B), Color::Hex(0x9A5E2A)));
    c.Stroke(handle, 4.f, Color::Hex(0x4A2E18));
    Path blade;
    blade.MoveTo({88.f, 30.f}).CubicTo({130.f, 20.f}, {158.f, 40.f}, {156.f, 64.f});
    blade.CubicTo({158.f, 92.f}, {130.f, 110.f}, {88.f, 100.f}).Close();
    c.Fill(blade, Paint::Linear({88.f, 0.f}, {158.f, 0.f}, Color::Hex(0x8E9BB0), Color::Hex(0xE9F0FA)));
    c.Stroke(blade, 5.f, Color::Hex(0x2E3A4E));
    // The head is drawn over both the handle and the blade's straight back edge at x = 88, which
    // hides the joint.
    c.Fill(Path::RoundedRect({64.f, 30.f, 34.f, 76.f}, 8.f), Color::Hex(0x5A6478));
    Gloss(c, {128.f, 50.f}, {16.f, 6.f}, -20.f, 0.7f);
}

void Trail(Canvas& c, const Material&, Vec2) {
    // Design box 300 x 300: a white crescent of the swing.
    Path arc;
    arc.ArcTo({150.f, 150.f}, {140.f, 140.f}, 200.f, 340.f);
    // The inner arc runs back from 340 to 200, so both arcs form one closed outline rather than
    // two crossing ones.
    arc.ArcTo({150.f, 170.f}, {110.f, 100.f}, 340.f, 200.f);
    arc.Close();
    c.Fill(arc, Paint::Linear({10.f, 0.f}, {290.f, 0.f}, palette::White.WithAlpha(0.f), palette::White.WithAlpha(0.8f)));
}

void Chip(Canvas& c, const Material&, Vec2) {
    Path chip = Path::Polygon({{4.f, 14.f}, {22.f, 2.f}, {30.f, 18.f}, {12.f, 30.f}});
    c.Fill(chip, Color::Hex(0xE8C08A));
    c.Stroke(chip, 3.f, Color::Hex(0x8A5A34));
}

}  // namespace

// A zero size goes with the two functions that read their area. The others ignore it and rely on
// the box given here matching their coordinates.
POFO_MINIGAME_DRAWING(WoodBackdrop, "wood/backdrop", 0.f, 0.f, Backdrop)
POFO_MINIGAME_DRAWING(WoodTrunk, "wood/trunk", 0.f, 0.f, Trunk)
POFO_MINIGAME_DRAWING(WoodBranch, "wood/branch", 420.f, 200.f, Branch)
POFO_MINIGAME_DRAWING(WoodStump, "wood/stump", 420.f, 180.f, Stump)
POFO_MINIGAME_DRAWING(WoodAxe, "wood/axe", 160.f, 260.f, Axe)
POFO_MINIGAME_DRAWING(WoodTrail, "wood/trail", 300.f, 300.f, Trail)
POFO_MINIGAME_DRAWING(WoodChip, "wood/chip", 32.f, 32.f, Chip)

}  // namespace pofo::art
