/*
 * Draws the art of this minigame in code: scenery, sling, blocks, targets, stick and icons. The
 * painters in the unnamed namespace put shapes on a canvas from back to front, so the order of
 * their calls decides what covers what. The code at the end ties each painter to a name and a
 * size, either through a macro or through a function that picks one of several ready drawings.
 * Scenery and blocks scale with the area they are given, while the sling, targets and icons use
 * fixed coordinates.
 */
#include "game/minigames/games/angry/AngryArt.h"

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

const std::vector<engine::DrawingInput> kNoInputs;

void Backdrop(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x7CC4FF)}, {0.65f, Color::Hex(0xCDEBFF)}, {1.f, Color::Hex(0xFFF4D6)}});
    // The fixed seed gives the same clouds on every draw. One more or one fewer random draw shifts
    // every cloud after it.
    std::mt19937 rng(15);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 7; ++i) {
        const Vec2 p{u(rng) * area.x, area.y * (0.08f + u(rng) * 0.3f)};
        // Each cloud is four overlapping circles of this radius, spaced in multiples of it, so its
        // form holds at any size.
        const float r = area.y * (0.035f + u(rng) * 0.03f);
        for (Vec2 o : {Vec2{-1.1f, 0.2f}, Vec2{0.f, 0.f}, Vec2{1.1f, 0.25f}, Vec2{0.5f, -0.5f}})
            c.Fill(Path::Circle({p.x + o.x * r, p.y + o.y * r}, r), palette::White.WithAlpha(0.9f));
    }
    // The crest swings between base - height and base - 0.1 x height: with an area 1000 high, the
    // first range runs from y 540 to 720.
    auto hills = [&](float base, float height, float freq, float phase, Color top, Color bottom) {
        Path p;
        p.MoveTo({0.f, area.y});
        // Going 8 past the edge makes the crest cover the full width when it is no multiple of 8:
        // 1003 is sampled up to 1008.
        for (float x = 0.f; x <= area.x + 8.f; x += 8.f)
            p.LineTo({x, base - height * (0.55f + 0.45f * std::sin(x * freq + phase))});
        p.LineTo({area.x, area.y}).Close();
        c.Fill(p, Paint::Linear({0.f, base - height}, {0.f, area.y}, top, bottom));
    };
    // The farther range comes first, so the nearer one, with its lower crest, covers its foot.
    hills(area.y * 0.74f, area.y * 0.2f, 0.005f, 2.f, Color::Hex(0xA8D8B8), Color::Hex(0xC8EBD2));
    hills(area.y * 0.8f, area.y * 0.14f, 0.008f, 0.5f, Color::Hex(0x86CC8E), Color::Hex(0xA8DDAE));
}

void Ground(Canvas& c, const Material&, Vec2 area) {
    // area is 1 unit per pixel; the top 6 % is grass.
    const float grass = area.y * 0.06f;
    FillDownward(c, area, {{0.f, Color::Hex(0xA8733F)}, {1.f, Color::Hex(0x5E3A1E)}});
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    // One pebble per 40 units of width, so 800 gives 20; below 40 there are none.
    for (int i = 0; i < int(area.x / 40.f); ++i) {
        const Vec2 p{u(rng) * area.x, grass + u(rng) * (area.y - grass)};
        const float r = 4.f + u(rng) * 8.f;
        c.Fill(Path::Ellipse(p, {r, r * 0.7f}), Color::Hex(0x4A2C14, 0.35f));
    }
    // Painted after the pebbles, because one centred near the top of the soil can reach up to 8.4
    // units into the grass.
    c.Fill(Path::Rect({0.f, 0.f, area.x, grass}), Paint::Linear({0.f, 0.f}, {0.f, grass}, Color::Hex(0x8BE36B),
                                                             Color::Hex(0x3FA34D)));
    // Teeth 14 wide and 10 deep hang from the strip in its bottom colour, so no seam shows. The
    // last one may run past the right edge.
    for (float x = 0.f; x < area.x; x += 14.f)
        c.Fill(RoundedPolygon({{x, grass}, {x + 7.f, grass + 10.f}, {x + 14.f, grass}}, 2.f), Color::Hex(0x3FA34D));
}

// Laid out by hand for the 256 x 500 size it is registered with, so changing one means changing
// the other.
void Sling(Canvas& c, const Material&, Vec2) {
    const IconLook wood{Color::Hex(0xC9844A), Color::Hex(0x7A4A22), Color::Hex(0x3E2410), 7.f, 0.2f};
    // The two numbers after a shape are its top and bottom: this post starts at 200 and is 300
    // high, hence 500.
    IconShape(c, Path::RoundedRect({108.f, 200.f, 40.f, 300.f}, 14.f), 200.f, 500.f, wood);
    Path fork;
    fork.MoveTo({112.f, 230.f}).QuadTo({60.f, 180.f}, {56.f, 40.f}).LineTo({92.f, 40.f}).QuadTo({96.f, 160.f}, {128.f, 200.f})
        .QuadTo({160.f, 160.f}, {164.f, 40.f}).LineTo({200.f, 40.f}).QuadTo({196.f, 180.f}, {144.f, 230.f}).Close();
    // Drawn over the post, which it overlaps from 200 to 230, so the joint is hidden.
    IconShape(c, fork, 40.f, 230.f, wood);
    // 74 and 182 are the middles of the prong tips (56 to 92 and 164 to 200); each pad sticks out
    // 4 units on both sides.
    for (float x : {74.f, 182.f}) c.Fill(Path::RoundedRect({x - 22.f, 50.f, 44.f, 22.f}, 8.f), Color::Hex(0x5A3418));
}

void Band(Canvas& c, const Material&, Vec2 area) {
    // A radius of half the height makes the ends of a long band fully round.
    c.Fill(Path::RoundedRect({0.f, 0.f, area.x, area.y}, area.y * 0.5f),
           Paint::Linear({0.f, 0.f}, {0.f, area.y}, Color::Hex(0x8A4A2A), Color::Hex(0x4A2412)));
}

void Block(Canvas& c, std::string_view kind, bool cracked, Vec2 area) {
    // Three units are kept free on each side: an area of 100 x 40 leaves a box of 94 x 34.
    const engine::RectF r{3.f, 3.f, area.x - 6.f, area.y - 6.f};
    Path box = Path::RoundedRect(r, std::min(area.x, area.y) * 0.12f);
    // Wood is the starting look, and stone or glass replace it. The detail further down is chosen
    // by its own tests, so a new kind needs an entry in both places.
    IconLook look{Color::Hex(0xE8B070), Color::Hex(0xB0723A), Color::Hex(0x5A3418), 5.f, 0.f};
    if (kind == "stone") look = {Color::Hex(0xC8CED8), Color::Hex(0x8A92A0), Color::Hex(0x3E4450), 5.f, 0.f};
    if (kind == "glass") look = {Color::Hex(0xDFF6FF, 0.85f), Color::Hex(0x9ADCF5, 0.8f), Color::Hex(0x3E8AB0), 5.f, 0.f};
    IconShape(c, box, r.y, r.Bottom(), look);
    if (kind == "wood") {
        // The two grain lines, at one and two thirds, run along the longer side; a square block
        // gets upright ones.
        const bool wide = area.x > area.y;
        for (int i = 1; i < 3; ++i) {
            const float t = float(i) / 3.f;
            if (wide) c.Stroke(Path().MoveTo({r.x + 8.f, r.y + r.h * t}).LineTo({r.Right() - 8.f, r.y + r.h * t}), 3.f,
                               Color::Hex(0x7A4A22, 0.5f));
            else c.Stroke(Path().MoveTo({r.x + r.w * t, r.y + 8.f}).LineTo({r.x + r.w * t, r.Bottom() - 8.f}), 3.f,
                          Color::Hex(0x7A4A22, 0.5f));
        }
    } else if (kind == "glass") {
        c.Stroke(Path().MoveTo({r.x + r.w * 0.2f, r.y + r.h * 0.7f}).LineTo({r.x + r.w * 0.5f, r.y + r.h * 0.2f}), 4.f,
                 palette::White.WithAlpha(0.7f));
    } else {
        c.Fill(Path::Circle({r.x + r.w * 0.3f, r.y + r.h * 0.35f}, std::min(r.w, r.h) * 0.12f), Color::Hex(0x6A7280, 0.4f));
    }
    // Comes last so the crack lies over grain, shine or speck. Its points are shares of the box,
    // so it fits any block shape.
    if (cracked) {
        Path crack;
        crack.MoveTo({r.x + r.w * 0.15f, r.y + r.h * 0.1f}).LineTo({r.x + r.w * 0.45f, r.y + r.h * 0.45f})
            .LineTo({r.x + r.w * 0.35f, r.y + r.h * 0.6f}).LineTo({r.x + r.w * 0.7f, r.y + r.h * 0.92f});
        c.Stroke(crack, 5.f, look.outline);
        // The side branch starts at the main crack's second point, (0.45, 0.45), and must move
        // with it.
        c.Stroke(Path().MoveTo({r.x + r.w * 0.45f, r.y + r.h * 0.45f}).LineTo({r.x + r.w * 0.8f, r.y + r.h * 0.35f}), 4.f,
                 look.outline);
    }
}

void Target(Canvas& c, int face) {
    // Fenko is a round green rascal with a cap; Quimo a purple one with a mohawk.
    const bool fenko = face == 0;
    const IconLook skin = fenko ? IconLook{Color::Hex(0xB9F58A), Color::Hex(0x5CB85C), Color::Hex(0x2E6A2E), 8.f, 0.2f}
                                : IconLook{Color::Hex(0xE0B8FF), Color::Hex(0x9B6BDD), Color::Hex(0x4A2A80), 8.f, 0.2f};
    // Drawn before the head: the tuft ends at y 40 and the head begins at 32, so its flat base is
    // hidden.
    if (!fenko) {
        Path hair = RoundedPolygon({{100.f, 40.f}, {128.f, 0.f}, {156.f, 40.f}}, 6.f);
        IconShape(c, hair, 0.f, 40.f, {Color::Hex(0xFF7AB0), Color::Hex(0xE0306A), Color::Hex(0x801840), 6.f, 0.f});
    }
    IconShape(c, Path::Circle({128.f, 140.f}, 108.f), 32.f, 248.f, skin);
    if (fenko) {
        Path cap;
        // The arc spans x 38 to 218, and the next point goes 20 further to make the peak. Unlike
        // the hair, the cap is drawn over the head.
        cap.ArcTo({128.f, 90.f}, {90.f, 62.f}, 180.f, 360.f).LineTo({238.f, 90.f}).LineTo({218.f, 100.f}).Close();
        IconShape(c, cap, 28.f, 100.f, {Color::Hex(0xFF8A6B), Color::Hex(0xE0402A), Color::Hex(0x7A1A10), 6.f, 0.f});
    }
    Gloss(c, {90.f, 100.f}, {30.f, 16.f}, -30.f, 0.5f);
    // Cheeky eyes and a smirk.
    for (float s : {-1.f, 1.f}) {
        // s mirrors the eyes around x 128, to 88 and 168.
        c.Fill(Path::Ellipse({128.f + s * 40.f, 140.f}, {24.f, 26.f}), palette::White);
        c.Stroke(Path::Ellipse({128.f + s * 40.f, 140.f}, {24.f, 26.f}), 4.f, skin.outline);
        // The 6 is not mirrored, so both pupils look the same way.
        c.Fill(Path::Circle({128.f + s * 40.f + 6.f, 144.f}, 10.f), palette::Ink);
        // y grows downwards: one face's brows drop from 106 to 112 at the outer end, the other's
        // rise to 102.
        c.Stroke(Path().MoveTo({128.f + s * 16.f, 106.f}).LineTo({128.f + s * 64.f, 112.f - (fenko ? 0.f : 10.f)}), 8.f,
                 skin.outline);
    }
    c.Stroke(Path().MoveTo({96.f, 196.f}).QuadTo({134.f, 212.f}, {166.f, 188.f}), 8.f, palette::Ink);
    c.Fill(Path::Ellipse({128.f + 30.f, 222.f}, {14.f, 8.f}), skin.outline.WithAlpha(0.3f));
}

void Dot(Canvas& c, const Material&, Vec2 area) {
    c.Fill(Path::Circle({area.x * 0.5f, area.y * 0.5f}, area.x * 0.45f), palette::White.WithAlpha(0.9f));
    c.Stroke(Path::Circle({area.x * 0.5f, area.y * 0.5f}, area.x * 0.45f), area.x * 0.08f, Color::Hex(0x3A2A5C, 0.4f));
}

void StickRing(Canvas& c, const Material&, Vec2) {
    c.Fill(Path::Circle({128.f, 128.f}, 120.f), Color::Hex(0x3A2A5C, 0.25f));
    // Half of the 8 unit line added to radius 116 meets the disc's edge at 120.
    c.Stroke(Path::Circle({128.f, 128.f}, 116.f), 8.f, palette::White.WithAlpha(0.8f));
}

void StickKnob(Canvas& c, const Material&, Vec2) {
    IconShape(c, Path::Circle({128.f, 128.f}, 100.f), 28.f, 228.f,
              {Color::Hex(0xFFE07A), Color::Hex(0xFF9A3D), Color::Hex(0x8F4A0B), 8.f, 0.3f});
    Gloss(c, {100.f, 90.f}, {34.f, 18.f}, -30.f, 0.6f);
}

void SpeedIcon(Canvas& c, const Material&, Vec2) {
    for (int i = 0; i < 3; ++i) {
        // Chevrons start at 40, 100 and 160. A tip at 100 faces the next one's notch at 130, which
        // leaves a gap of 30.
        const float x = 40.f + i * 60.f;
        Path chevron = RoundedPolygon({{x, 50.f}, {x + 60.f, 128.f}, {x, 206.f}, {x + 30.f, 128.f}}, 6.f);
        IconShape(c, chevron, 50.f, 206.f, {Color::Hex(0x8AF0FF), Color::Hex(0x2E9BE0), Color::Hex(0x14508A), 6.f, 0.2f});
    }
}

void BombIcon(Canvas& c, const Material&, Vec2) {
    IconShape(c, Path::Circle({118.f, 146.f}, 92.f), 54.f, 238.f,
              {Color::Hex(0x6A6A7A), Color::Hex(0x24242E), Color::Hex(0x0E0E14), 7.f, 0.25f});
    Gloss(c, {88.f, 110.f}, {26.f, 14.f}, -30.f, 0.6f);
    // The fuse starts on the rim of the ball: (170, 70) is about 92 from its centre, the same as
    // its radius. The spark sits at the other end.
    c.Stroke(Path().MoveTo({170.f, 70.f}).QuadTo({200.f, 30.f}, {226.f, 40.f}), 9.f, Color::Hex(0xC9844A));
    c.Fill(Sparkle({228.f, 36.f}, 24.f), Color::Hex(0xFFC93C));
}

}  // namespace

// Painters that measure by their area are registered with size 0 x 0; those with fixed coordinates
// give the size they were laid out for.
POFO_MINIGAME_DRAWING(AngryBackdrop, "angry/backdrop", 0.f, 0.f, Backdrop)
POFO_MINIGAME_DRAWING(AngryGround, "angry/ground", 0.f, 0.f, Ground)
POFO_MINIGAME_DRAWING(AngrySling, "angry/sling", 256.f, 500.f, Sling)
POFO_MINIGAME_DRAWING(AngryBand, "angry/band", 0.f, 0.f, Band)
const engine::Drawing& AngryBlock(std::string_view kind, bool cracked) {
    // Built once, on the first call, and never changed afterwards, so the returned references stay
    // valid.
    static const std::vector<engine::Drawing> all = [] {
        std::vector<engine::Drawing> v;
        for (const char* k : {"wood", "stone", "glass"})
            for (bool cr : {false, true}) {
                const std::string kindName = k;
                // The name is captured as a copy because the painter runs long after this loop has
                // ended.
                v.push_back({"angry/" + kindName + (cr ? "-cracked" : ""), {0.f, 0.f},
                             [kindName, cr](Canvas& c, const Material&, Vec2 area) { Block(c, kindName, cr, area); },
                             kNoInputs});
            }
        return v;
    }();
    // Must follow the loop order above: kinds in twos, whole before cracked. Cracked glass is 2 x
    // 2 + 1 = 5, and an unknown kind gets wood.
    const int k = kind == "stone" ? 1 : kind == "glass" ? 2 : 0;
    return all[std::size_t(k * 2 + (cracked ? 1 : 0))];
}
const engine::Drawing& AngryTarget(int face) {
    static const engine::Drawing fenko{"angry/fenko", {256.f, 256.f}, [](Canvas& c, const Material&, Vec2) { Target(c, 0); },
                                       kNoInputs};
    static const engine::Drawing quimo{"angry/quimo", {256.f, 256.f}, [](Canvas& c, const Material&, Vec2) { Target(c, 1); },
                                       kNoInputs};
    // Any index other than 1 gives the first face.
    return face == 1 ? quimo : fenko;
}
POFO_MINIGAME_DRAWING(AngryDot, "angry/dot", 0.f, 0.f, Dot)
POFO_MINIGAME_DRAWING(AngryStickRing, "angry/stick-ring", 256.f, 256.f, StickRing)
POFO_MINIGAME_DRAWING(AngryStickKnob, "angry/stick-knob", 256.f, 256.f, StickKnob)
POFO_MINIGAME_DRAWING(AngrySpeedIcon, "angry/speed-icon", 256.f, 256.f, SpeedIcon)
POFO_MINIGAME_DRAWING(AngryBombIcon, "angry/bomb-icon", 256.f, 256.f, BombIcon)

}  // namespace pofo::art
