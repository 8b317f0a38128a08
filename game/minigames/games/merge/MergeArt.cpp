/*
 * Paints the merge game's pictures out of vector paths and hands them out as engine::Drawing
 * objects. Creature is the centre of it: it takes colours and a feature number from kLooks, has
 * Feature add the matching ears, horns or crown, and is reused at a smaller scale by two of the
 * power-up icons. Painting order is the layering, as later shapes cover earlier ones. The painters
 * keep no state between calls, and the one that uses random numbers starts from a fixed seed, so a
 * repaint gives the same picture.
 */
#include "game/minigames/games/merge/MergeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// The creature drawings share this empty list, as their look depends on the level alone.
const std::vector<engine::DrawingInput> kNoInputs;

// Everything is a fraction of `area`, so the backdrop fills any size. The counter is painted last
// and hides the dots that landed behind it.
void Backdrop(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0xFFD6E8)}, {0.5f, Color::Hex(0xFFE9D2)}, {1.f, Color::Hex(0xFFC9A8)}});
    // Soft candy dots drifting behind the jar.
    std::mt19937 rng(13);
    // The generator's fixed seed puts the dots in the same places on each repaint. Adding or
    // removing a draw shifts everything drawn after it, the sparkles included.
    std::uniform_real_distribution<float> u(0.f, 1.f);
    const std::array<Color, 4> tints{Color::Hex(0xFFFFFF, 0.45f), Color::Hex(0xFFB3D1, 0.5f),
                                     Color::Hex(0xB8E3FF, 0.45f), Color::Hex(0xFFF1A8, 0.5f)};
    for (int i = 0; i < 46; ++i) {
        // Braces make the two draws run left to right, x before y; the arguments of an ordinary
        // call have no such order.
        Vec2 p{u(rng) * area.x, u(rng) * area.y};
        float r = area.x * (0.01f + u(rng) * 0.035f);
        c.Fill(Path::Circle(p, r), tints[i % tints.size()]);
    }
    for (int i = 0; i < 8; ++i)
        c.Fill(Sparkle({u(rng) * area.x, u(rng) * area.y * 0.9f}, area.x * (0.012f + u(rng) * 0.01f)),
               palette::White.WithAlpha(0.85f));
    // A striped awning along the top edge.
    const float h = area.y * 0.05f, w = area.x / 9.f;
    // Each strip hangs straight down to h and ends in a half ellipse, swept from its right corner
    // to its left. For an area of 900 x 1600, w is 100 and h is 80, so the awning reaches down to
    // 80 + 35 = 115. With nine strips, both outer ones are red.
    for (int i = 0; i < 9; ++i) {
        Path scallop;
        scallop.MoveTo({i * w, 0.f}).LineTo({(i + 1) * w, 0.f}).LineTo({(i + 1) * w, h})
            .ArcTo({i * w + w * 0.5f, h}, {w * 0.5f, w * 0.35f}, 0.f, 180.f).Close();
        c.Fill(scallop, i % 2 ? Color::Hex(0xFFFFFF) : Color::Hex(0xFF6B8B));
    }
    // A counter the jar stands on.
    const float top = area.y * 0.86f;
    c.Fill(Path::Rect({0.f, top, area.x, area.y - top}),
           Paint::Linear({0.f, top}, {0.f, area.y}, Color::Hex(0xC98452), Color::Hex(0x8E5530)));
    c.Fill(Path::Rect({0.f, top, area.x, area.y * 0.012f}), Color::Hex(0xE6A877));
}

// The jar in a 560 x 860 box: a translucent back, glossy side walls, a floor and the red
// danger line near the rim.
void Jar(Canvas& c, const Material&, Vec2) {
    // The glass spans x 40 to 520 and ends at y 820, while the walls' inner faces are at 44 and
    // 516 and the floor starts at 816. The 4 units of overlap leave no gap between glass and
    // frame.
    const engine::RectF inner{40.f, 40.f, 480.f, 780.f};
    Path back = Path::RoundedRect(inner, 30.f);
    c.Fill(back, Paint::Linear({0.f, inner.y}, {0.f, inner.Bottom()}, Color::Hex(0xFFFFFF, 0.55f),
                               Color::Hex(0xE8F6FF, 0.7f)));
    c.Stroke(back, 3.f, Color::Hex(0xFFFFFF, 0.8f));
    // Danger line: dashes 70 units below the rim.
    for (float x = inner.x + 12.f; x < inner.Right() - 20.f; x += 40.f)
        c.Stroke(Path().MoveTo({x, 110.f}).LineTo({x + 22.f, 110.f}), 7.f, Color::Hex(0xFF4D6D, 0.85f));
    // The gradient runs across the width, light near the middle and darker at the right, which
    // makes the narrow side walls look round.
    auto wall = [&](engine::RectF r) {
        Path p = Path::RoundedRect(r, 18.f);
        c.Shadow(p, Color{0.f, 0.f, 0.f, 0.25f}, 8.f, {0.f, 6.f});
        c.Fill(p, Paint::Linear({r.x, 0.f}, {r.Right(), 0.f},
                                {{0.f, Color::Hex(0xFF8FB1)}, {0.45f, Color::Hex(0xFFC2D6)}, {1.f, Color::Hex(0xE0577D)}}));
        c.Stroke(p, 5.f, Color::Hex(0xA8325A));
    };
    wall({0.f, 20.f, 44.f, 840.f});
    wall({516.f, 20.f, 44.f, 840.f});
    // Painted after the side walls, so the floor covers their lower ends and the corners show no
    // seam.
    wall({0.f, 816.f, 560.f, 44.f});
    Gloss(c, {22.f, 300.f}, {8.f, 200.f}, 0.f, 0.55f);
    Gloss(c, {538.f, 300.f}, {8.f, 200.f}, 0.f, 0.55f);
}

// `top` and `bottom` are the light and dark ends of the body's gradient, and they also colour the
// ears and antenna bobbles.
struct Look {
    Color top, bottom, outline;
    int feature;  // what crowns the creature, see Feature()
};

// From the smallest bean to the crowned king.
const std::array<Look, kMergeCreatureLooks> kLooks{{
    {Color::Hex(0xFFB8D9), Color::Hex(0xFF7FB5), Color::Hex(0xB0386F), 0},
    {Color::Hex(0xFFD19A), Color::Hex(0xFF9A3D), Color::Hex(0xB35A12), 1},
    {Color::Hex(0xFFF08A), Color::Hex(0xFFC93C), Color::Hex(0xB07E0B), 2},
    {Color::Hex(0xB9F58A), Color::Hex(0x5CD65C), Color::Hex(0x2E8A3A), 3},
    {Color::Hex(0x9AF2E6), Color::Hex(0x2EC4B6), Color::Hex(0x16786F), 4},
    {Color::Hex(0xA8D8FF), Color::Hex(0x4C9DFF), Color::Hex(0x2356A8), 5},
    {Color::Hex(0xD6B8FF), Color::Hex(0x9B6BFF), Color::Hex(0x5A33A8), 6},
    {Color::Hex(0xFFA3A3), Color::Hex(0xFF4D4D), Color::Hex(0xA82222), 7},
    {Color::Hex(0xFFFFFF), Color::Hex(0xFFD6F0), Color::Hex(0xB06A9A), 8},
    {Color::Hex(0xFFF1A8), Color::Hex(0xFFB020), Color::Hex(0x8F5A0B), 9},
}};

// Coordinates are those of Creature's body, a circle of radius 112 around (128, 128) whose top is
// at y 16. Smaller and negative y values are therefore above the head. Loops over s = -1, 1 mirror
// a part about x = 128.
void Feature(Canvas& c, const Look& look, int feature) {
    const IconLook part{look.top, look.bottom, look.outline, 6.f, 0.f};
    switch (feature) {
        case 1: {  // a sprout
            c.Stroke(Path().MoveTo({128.f, 30.f}).QuadTo({132.f, 14.f}, {140.f, 6.f}), 6.f, Color::Hex(0x2E8A3A));
            Path leaf;
            leaf.MoveTo({138.f, 10.f}).QuadTo({170.f, -6.f}, {186.f, 14.f}).QuadTo({160.f, 30.f}, {138.f, 10.f}).Close();
            IconShape(c, leaf, -6.f, 30.f, {Color::Hex(0xB9F58A), Color::Hex(0x5CD65C), Color::Hex(0x2E8A3A), 4.f, 0.f});
            break;
        }
        case 2:  // cat ears
        case 5:  // long bunny ears
            for (float s : {-1.f, 1.f}) {
                // Both kinds of ear share the same base, and only the outer tip moves: y = 40 - 40
                // + 30 = 30 for the cat, -10 for the bunny.
                const float h = feature == 2 ? 40.f : 80.f;
                Path ear = RoundedPolygon({{128.f + s * 40.f, 40.f}, {128.f + s * 96.f, 40.f - h + 30.f},
                                           {128.f + s * 90.f, 70.f}}, 10.f);
                IconShape(c, ear, 40.f - h, 70.f, part);
            }
            break;
        case 3:  // antennae with bobbles
            for (float s : {-1.f, 1.f}) {
                c.Stroke(Path().MoveTo({128.f + s * 30.f, 30.f}).QuadTo({128.f + s * 40.f, 0.f}, {128.f + s * 62.f, 2.f}),
                         6.f, look.outline);
                // The two numbers after the shape are its top and bottom edge: a bobble centred at
                // y 4 with radius 11 spans -7 to 15. Move them along with the shape.
                IconShape(c, Path::Circle({128.f + s * 64.f, 4.f}, 11.f), -7.f, 15.f, part);
            }
            break;
        case 4:  // spots on the body
            for (Vec2 p : {Vec2{70.f, 120.f}, Vec2{190.f, 100.f}, Vec2{180.f, 190.f}, Vec2{82.f, 196.f}})
                c.Fill(Path::Circle(p, 13.f), look.outline.WithAlpha(0.35f));
            break;
        case 6:  // little horns
            for (float s : {-1.f, 1.f}) {
                Path horn = RoundedPolygon({{128.f + s * 32.f, 30.f}, {128.f + s * 70.f, -6.f}, {128.f + s * 72.f, 40.f}}, 6.f);
                IconShape(c, horn, -6.f, 40.f, {Color::Hex(0xFFF8EC), Color::Hex(0xE0CBAA), Color::Hex(0x7A5C3A), 4.f, 0.f});
            }
            break;
        case 7: {  // a flame tuft
            Path flame;
            flame.MoveTo({100.f, 24.f}).QuadTo({96.f, -8.f}, {124.f, -14.f}).QuadTo({118.f, 4.f}, {134.f, 6.f})
                .QuadTo({150.f, -10.f}, {146.f, -24.f}).QuadTo({172.f, 0.f}, {158.f, 26.f}).Close();
            IconShape(c, flame, -24.f, 26.f, {Color::Hex(0xFFF08A), Color::Hex(0xFF7A45), Color::Hex(0xA8361A), 4.f, 0.f});
            break;
        }
        case 8:  // a halo
            // The same ellipse is stroked twice: the pale 3-unit line lies on the 9-unit gold one
            // and leaves 3 units of gold on either side.
            c.Stroke(Path::Ellipse({128.f, 6.f}, {58.f, 14.f}), 9.f, Color::Hex(0xFFD86B));
            c.Stroke(Path::Ellipse({128.f, 6.f}, {58.f, 14.f}), 3.f, Color::Hex(0xFFF8D0));
            break;
        case 9: {  // the crown of the last level
            Path crown = RoundedPolygon({{76.f, 40.f}, {70.f, -14.f}, {102.f, 12.f}, {128.f, -26.f}, {154.f, 12.f},
                                         {186.f, -14.f}, {180.f, 40.f}}, 4.f);
            IconShape(c, crown, -26.f, 40.f, {palette::GoldLight, palette::Gold, palette::GoldEdge, 5.f, 0.f});
            for (float x : {102.f, 128.f, 154.f}) c.Fill(Path::Circle({x, 26.f}, 6.f), Color::Hex(0xFF5C93));
            break;
        }
        // Feature 0, the smallest creature, comes here and gets nothing extra.
        default: break;
    }
}

// `level` indexes kLooks unchecked, so it must be 0 to kMergeCreatureLooks - 1; MergeCreature
// clamps it, and the icons pass constants. The shift below is not undone here, so a caller that
// paints more afterwards has to wrap the call in Save and Restore.
void Creature(Canvas& c, int level) {
    const Look& look = kLooks[std::size_t(level)];
    c.Translate({0.f, 10.f});  // room for crowns above the body
    Path body = Path::Circle({128.f, 128.f}, 112.f);
    if (look.feature == 5 || look.feature == 2) Feature(c, look, look.feature);  // ears go behind
    c.Shadow(body, Color{0.f, 0.f, 0.f, 0.22f}, 10.f, {0.f, 6.f});
    // The gradient's centre sits up and left of the body's, so the light seems to fall from there,
    // in line with the gloss.
    c.Fill(body, Paint::Radial({108.f, 96.f}, 150.f, look.top, look.bottom));
    c.Stroke(body, 8.f, look.outline);
    // All other features go on top of the body; the spots would vanish under its fill if painted
    // earlier.
    if (look.feature != 5 && look.feature != 2) Feature(c, look, look.feature);
    Gloss(c, {92.f, 70.f}, {40.f, 22.f}, -30.f, 0.7f);
    // The face grows calmer and wiser with the level: bigger eyes, a wider smile.
    const float eye = 14.f + level * 1.2f;
    for (float s : {-1.f, 1.f}) {
        Vec2 e{128.f + s * 38.f, 126.f};
        c.Fill(Path::Ellipse(e, {eye * 0.8f, eye}), palette::Ink);
        // The offset does not use s, so both glints sit on the same side, as from one light.
        c.Fill(Path::Circle({e.x - eye * 0.25f, e.y - eye * 0.4f}, eye * 0.32f), palette::White);
        c.Fill(Path::Ellipse({128.f + s * 70.f, 156.f}, {16.f, 9.f}), palette::Blush.WithAlpha(0.45f));
    }
    // Half the mouth's width, 16 at level 0 and 29.5 at level 9. The control point is 0.9 m down
    // and the curve reaches half of that, so the smile deepens as it widens.
    const float m = 16.f + level * 1.5f;
    c.Stroke(Path().MoveTo({128.f - m, 160.f}).QuadTo({128.f, 160.f + m * 0.9f}, {128.f + m, 160.f}), 7.f, palette::Ink);
}

// Dashes are measured in line widths: 1.6 long, one every 3. A guide 10 wide gets 16-unit dashes
// with 14-unit gaps. The width must be above zero, since it is also the loop's step.
void Guide(Canvas& c, const Material&, Vec2 area) {
    for (float y = 0.f; y < area.y; y += area.x * 3.f)
        c.Fill(Path::RoundedRect({0.f, y, area.x, area.x * 1.6f}, area.x * 0.5f), palette::White.WithAlpha(0.75f));
}

// At 0.45 scale the creature's body lands close to the icon's middle: x = 70 + 0.45 * 128 = 127.6,
// y = 70 + 0.45 * 138 = 132.1. Its radius of about 50 leaves room for the two arrows, whose tips
// point inwards at 74 from the centre.
void MiniIcon(Canvas& c, const Material&, Vec2) {
    c.Save();
    c.Translate({70.f, 70.f});
    c.Scale(0.45f, 0.45f);
    Creature(c, 3);
    c.Restore();
    for (float s : {-1.f, 1.f}) {
        Path arrow = RoundedPolygon({{128.f + s * 104.f, 128.f - 20.f}, {128.f + s * 74.f, 128.f},
                                     {128.f + s * 104.f, 128.f + 20.f}}, 3.f);
        IconShape(c, arrow, 108.f, 148.f, {palette::White, Color::Hex(0xFFE0EC), Color::Hex(0xB0386F), 5.f, 0.2f});
    }
}

// The creature sits low and left of centre, and the upward arrow is painted after it because the
// two overlap at the right. Restore comes first so that the arrow is in plain icon units.
void SkipIcon(Canvas& c, const Material&, Vec2) {
    c.Save();
    c.Translate({40.f, 60.f});
    c.Scale(0.6f, 0.6f);
    Creature(c, 4);
    c.Restore();
    Path arrow = RoundedPolygon({{196.f, 20.f}, {236.f, 70.f}, {212.f, 70.f}, {212.f, 120.f}, {180.f, 120.f},
                                 {180.f, 70.f}, {156.f, 70.f}}, 4.f);
    IconShape(c, arrow, 20.f, 120.f, {Color::Hex(0xB9F58A), Color::Hex(0x5CD65C), Color::Hex(0x2E8A3A), 5.f, 0.2f});
}

void DoubleIcon(Canvas& c, const Material&, Vec2) {
    // Starting at -90 degrees puts the first point straight up, at y = 128 - 112 = 16.
    Path star = Path::Star({128.f, 128.f}, 112.f, 56.f, 5, -90.f);
    IconShape(c, star, 16.f, 240.f, {palette::GoldLight, palette::Gold, palette::GoldEdge, 7.f, 0.25f});
    Gloss(c, {100.f, 90.f}, {30.f, 14.f}, -30.f, 0.6f);
}

}  // namespace

// A size of 0 x 0 goes with painters that scale to `area`. The others ignore it and draw in fixed
// coordinates, so their size here must match those numbers.
POFO_MINIGAME_DRAWING(MergeBackdrop, "merge/backdrop", 0.f, 0.f, Backdrop)

POFO_MINIGAME_DRAWING(MergeJar, "merge/jar", 560.f, 860.f, Jar)

const engine::Drawing& MergeCreature(int level) {
    // Built once, on the first call, and not changed afterwards, so the returned references stay
    // valid.
    static const std::vector<engine::Drawing> all = [] {
        std::vector<engine::Drawing> v;
        // The lambda copies `i` because it is run long after the loop has ended. The height of 276
        // holds the 256-unit square plus 20, as Creature moves its body down by 10.
        for (int i = 0; i < kMergeCreatureLooks; ++i)
            v.push_back({"merge/creature" + std::to_string(i), {256.f, 276.f},
                         [i](Canvas& c, const Material&, Vec2) { Creature(c, i); }, kNoInputs});
        return v;
    }();
    // Level 12 gives the last look and -1 the first.
    return all[std::size_t(std::clamp(level, 0, kMergeCreatureLooks - 1))];
}

POFO_MINIGAME_DRAWING(MergeGuide, "merge/guide", 0.f, 0.f, Guide)

POFO_MINIGAME_DRAWING(MergeMiniIcon, "merge/mini-icon", 256.f, 256.f, MiniIcon)

POFO_MINIGAME_DRAWING(MergeSkipIcon, "merge/skip-icon", 256.f, 256.f, SkipIcon)

POFO_MINIGAME_DRAWING(MergeDoubleIcon, "merge/double-icon", 256.f, 256.f, DoubleIcon)

}  // namespace pofo::art
