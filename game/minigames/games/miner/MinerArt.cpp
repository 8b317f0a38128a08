/*
 * Draws the mining game's pictures as vector shapes: whole and cracked blocks, scenery, the
 * pickaxe, the blast and the fuse parts. Rock and Tnt paint a block in a 240 by 240 box, Block
 * chooses between them, and small templates fix the type for the two lookup tables. Scenery
 * painters scale to the area they are given, while the others use fixed coordinates. Random
 * details come from fixed seeds, so a picture keeps its layout between redraws.
 */
#include "game/minigames/games/miner/MinerArt.h"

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

// Colours of one rock kind. Rows of kOres follow the values of MinableCubeType from stone to
// diamond, and zero nuggets leaves plain rock.
struct Ore {
    Color rock, rockDark, gem, gemLight;
    int nuggets;
};

// Stone, coal, iron, gold, diamond (the explosive is drawn on its own).
const Ore kOres[5] = {
    {Color::Hex(0x9AA0A8), Color::Hex(0x5E646E), Color::Hex(0x7A808A), Color::Hex(0xB8BEC6), 0},
    {Color::Hex(0x8E949C), Color::Hex(0x555B64), Color::Hex(0x1E1E24), Color::Hex(0x4A4A55), 6},
    {Color::Hex(0x9A9890), Color::Hex(0x5E5A52), Color::Hex(0xD9905A), Color::Hex(0xF5C9A0), 5},
    {Color::Hex(0x9A968C), Color::Hex(0x5E584C), Color::Hex(0xFFC21A), Color::Hex(0xFFF1A0), 5},
    {Color::Hex(0x8E98A4), Color::Hex(0x525C6A), Color::Hex(0x2FE0F0), Color::Hex(0xC8FFFF), 4},
};

// Paints a rounded block with darker patches and then its nuggets, all clipped to the box so that
// nothing spills past the corners.
void Rock(Canvas& c, const Ore& o, int seed) {
    Path box = Path::RoundedRect({6.f, 6.f, 228.f, 228.f}, 22.f);
    c.Fill(box, Paint::Linear({0.f, 6.f}, {0.f, 234.f}, Shade(o.rock, 0.12f), o.rockDark));
    c.PushClip(box);
    // Each call to u advances one shared sequence, so adding or reordering a call shifts
    // everything drawn after it.
    std::mt19937 rng{unsigned(seed)};
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 7; ++i) {
        Vec2 p{20.f + 200.f * u(rng), 20.f + 200.f * u(rng)};
        c.Fill(Path::Ellipse(p, {18.f + 16.f * u(rng), 10.f + 8.f * u(rng)}), Shade(o.rock, -0.12f).WithAlpha(0.6f));
    }
    c.Fill(Path::Rect({6.f, 6.f, 228.f, 16.f}), palette::White.WithAlpha(0.22f));
    c.Fill(Path::Rect({6.f, 218.f, 228.f, 16.f}), Color{0.f, 0.f, 0.f, 0.18f});
    for (int i = 0; i < o.nuggets; ++i) {
        // Centres lie from 40 to 200 and radii reach at most 26, so nuggets stay between 14 and
        // 226, inside the box's 6 to 234.
        Vec2 p{40.f + 160.f * u(rng), 40.f + 160.f * u(rng)};
        const float r = 16.f + 10.f * u(rng);
        Path gem = Path::Star(p, r, r * 0.72f, 6, 360.f * u(rng), 0.35f);
        // The light's centre sits up and to the left, matching the gloss below.
        c.Fill(gem, Paint::Radial({p.x - r * 0.3f, p.y - r * 0.3f}, r * 1.2f, o.gemLight, o.gem));
        c.Stroke(gem, 3.f, Shade(o.gem, -0.45f));
        Gloss(c, {p.x - r * 0.3f, p.y - r * 0.35f}, {r * 0.35f, r * 0.15f}, -30.f, 0.7f);
    }
    c.PopClip();
    // Stroked after the clip is gone, or the outer half of the 6 wide outline would be cut off.
    c.Stroke(box, 6.f, Shade(o.rockDark, -0.4f));
}

// Paints the explosive in the same box as a rock, but its fuse rises above it to y -24 and the
// spark higher still. Callers have to shift and shrink it to make room.
void Tnt(Canvas& c) {
    Path box = Path::RoundedRect({6.f, 6.f, 228.f, 228.f}, 22.f);
    c.Fill(box, Paint::Linear({0.f, 6.f}, {0.f, 234.f}, Color::Hex(0xFF5A4A), Color::Hex(0xB3201A)));
    c.PushClip(box);
    // Four sticks, at x 12, 68, 124 and 180, each 44 wide with a gap of 12.
    for (float x = 12.f; x < 230.f; x += 56.f) {
        c.Fill(Path::RoundedRect({x, 6.f, 44.f, 228.f}, 14.f), Paint::Linear({x, 0.f}, {x + 44.f, 0.f}, Color::Hex(0xFF7A66), Color::Hex(0xC7281F)));
        Gloss(c, {x + 14.f, 40.f}, {6.f, 24.f}, 0.f, 0.4f);
    }
    // A hazard band across the middle.
    c.Fill(Path::Rect({6.f, 92.f, 228.f, 56.f}), Color::Hex(0xFFD23A));
    // A second clip inside the box's own, so the slanted stripes end at the band's edges. Each
    // leans 56 across over 56 of height, and starting at -40 fills the left corner too. Both clips
    // have to be popped in turn.
    c.PushClip(Path::Rect({6.f, 92.f, 228.f, 56.f}));
    for (float x = -40.f; x < 260.f; x += 40.f)
        c.Fill(Path::Polygon({{x, 148.f}, {x + 20.f, 148.f}, {x + 76.f, 92.f}, {x + 56.f, 92.f}}), Color::Hex(0x2E2545));
    c.PopClip();
    c.Stroke(Path::Rect({6.f, 92.f, 228.f, 56.f}), 4.f, Color::Hex(0x2E2545));
    c.PopClip();
    c.Stroke(box, 6.f, Color::Hex(0x5A0E0A));
    // Fuse with its spark.
    Path fuse;
    fuse.MoveTo({120.f, 8.f}).CubicTo({124.f, -10.f}, {150.f, -6.f}, {156.f, -24.f});
    c.Stroke(fuse, 6.f, Color::Hex(0x3A2A20));
    c.Fill(Sparkle({158.f, -26.f}, 16.f), Color::Hex(0xFFE35C));
}

void Block(Canvas& c, int type) {
    if (type != 5) {
        // An unknown type is painted as stone. The seed differs by type, so the kinds do not share
        // one layout.
        Rock(c, kOres[type < 0 || type > 4 ? 0 : type], 280 + type);
        return;
    }
    // Squeezed a little so the fuse fits above it.
    c.Save();
    // The fuse's end at y -24 lands at 30 - 21 = 9, and the box's bottom at 234 lands near 235.
    c.Translate({0.f, 30.f});
    c.Scale(1.f, 210.f / 240.f);
    Tnt(c);
    c.Restore();
}

// The second and third cracks start at corners of the first, (100, 110) and (130, 150), so they
// look like branches of it.
void Cracks(Canvas& c) {
    for (Path p : {Path().MoveTo({120.f, 40.f}).LineTo({100.f, 110.f}).LineTo({130.f, 150.f}).LineTo({110.f, 230.f}),
                   Path().MoveTo({100.f, 110.f}).LineTo({40.f, 130.f}).LineTo({20.f, 180.f}),
                   Path().MoveTo({130.f, 150.f}).LineTo({200.f, 140.f}).LineTo({225.f, 90.f})})
        c.Stroke(p, 7.f, Color::Hex(0x1E1A28, 0.85f));
}

// The painter's signature has no room for a block type, so the template argument carries it.
template <int Type>
void WholeBlock(Canvas& c, const Material&, Vec2) {
    Block(c, Type);
}

template <int Type>
void BrokenBlock(Canvas& c, const Material&, Vec2) {
    // Block and cracks are painted on one layer and faded together to 0.9; fading them one by one
    // would let the block show through the cracks.
    c.PushLayer();
    Block(c, Type);
    Cracks(c);
    c.PopLayer(0.9f);
}

void Backdrop(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0x3B2A24)}, {1.f, Color::Hex(0x1C1316)}});
}

void Strata(Canvas& c, const Material&, Vec2 area) {
    // Bands of earth, each tile of 480 the same, with pebbles and roots in them.
    const Color bands[] = {Color::Hex(0x7A5238), Color::Hex(0x6A4530), Color::Hex(0x5C3C2C), Color::Hex(0x6E4A34)};
    std::mt19937 rng(28);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    std::vector<Vec2> pebbles;
    // Scattered once over a single tile of 480 and reused for the others, so the tiles match.
    for (int i = 0; i < 26; ++i) pebbles.push_back({u(rng) * area.x, u(rng) * 480.f});
    for (float y0 = 0.f; y0 < area.y; y0 += 480.f) {
        for (int b = 0; b < 4; ++b) {
            Path band;
            const float top = y0 + 120.f * float(b);
            band.MoveTo({0.f, top});
            // Six curves alternate up and down. A control point 14 away pulls the curve by half of
            // that, so the wave rises and dips by 7.
            for (int k = 0; k < 6; ++k) band.QuadTo({area.x * (float(k) + 0.5f) / 6.f, top + (k % 2 ? 14.f : -14.f)}, {area.x * float(k + 1) / 6.f, top});
            band.LineTo({area.x, top + 124.f}).LineTo({0.f, top + 124.f}).Close();
            c.Fill(band, bands[b]);
        }
        for (Vec2 p : pebbles) {
            Path peb = Path::Ellipse({p.x, y0 + p.y}, {14.f, 9.f});
            c.Fill(peb, Color::Hex(0x9C8672));
            c.Stroke(peb, 3.f, Color::Hex(0x3E2A20, 0.7f));
        }
    }
    // The column's shaft: darker where the blocks sit.
    c.Fill(Path::Rect({area.x * 0.5f - 150.f, 0.f, 300.f, area.y}), Color{0.f, 0.f, 0.f, 0.25f});
}

// Sky, sun and hills are placed by shares of the area, while the grass strip keeps a fixed height
// of 60.
void Surface(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x, h = area.y;
    c.Fill(Path::Rect({0.f, 0.f, w, h}), Paint::Linear({0.f, 0.f}, {0.f, h}, Color::Hex(0x79C3FF), Color::Hex(0xCFEFFF)));
    c.Fill(Path::Circle({w * 0.18f, h * 0.25f}, 60.f), Color::Hex(0xFFF3B0));
    Path hills;
    hills.MoveTo({0.f, h * 0.75f}).QuadTo({w * 0.25f, h * 0.5f}, {w * 0.5f, h * 0.72f}).QuadTo({w * 0.75f, h * 0.55f}, {w, h * 0.7f});
    hills.LineTo({w, h}).LineTo({0.f, h}).Close();
    c.Fill(hills, Color::Hex(0x7FCB7A));
    c.Fill(Path::Rect({0.f, h - 60.f, w, 60.f}), Paint::Linear({0.f, h - 60.f}, {0.f, h}, Color::Hex(0x6CCB4E), Color::Hex(0x3E9A36)));
    // The blades' bases sit at h - 58, two units inside the grass strip, so no sky shows between
    // them.
    for (float x = 0.f; x < w; x += 24.f) c.Fill(Path::Polygon({{x, h - 58.f}, {x + 12.f, h - 80.f}, {x + 24.f, h - 58.f}}), Color::Hex(0x5CBF45));
}

void Pickaxe(Canvas& c, const Material&, Vec2) {
    // Design box 200 x 240.
    Path handle = Path::RoundedRect({90.f, 40.f, 20.f, 198.f}, 9.f);
    c.Fill(handle, Paint::Linear({90.f, 0.f}, {110.f, 0.f}, Color::Hex(0xD89A5B), Color::Hex(0x9A5E2A)));
    c.Stroke(handle, 4.f, Color::Hex(0x4A2E18));
    Path head;
    // Two curves share both tips. Halfway along, the upper one is at y 35 and the lower at y 50,
    // so the head is 15 thick there and tapers to points.
    head.MoveTo({10.f, 70.f}).QuadTo({100.f, 0.f}, {190.f, 70.f}).QuadTo({100.f, 30.f}, {10.f, 70.f}).Close();
    c.Fill(head, Paint::Linear({0.f, 20.f}, {0.f, 70.f}, Color::Hex(0xE9F0FA), Color::Hex(0x7E8BA0)));
    c.Stroke(head, 5.f, Color::Hex(0x2E3A4E));
    Gloss(c, {80.f, 30.f}, {30.f, 6.f}, -10.f, 0.6f);
}

void Blast(Canvas& c, const Material&, Vec2) {
    // The glow fades to nothing at radius 250, just inside the 512 box, so no hard edge shows
    // behind the two stars.
    c.Fill(Path::Circle({256.f, 256.f}, 250.f), Paint::Radial({256.f, 256.f}, 250.f, Color::Hex(0xFFF3A0, 0.9f), Color::Hex(0xFF6A1A, 0.f)));
    c.Fill(Path::Star({256.f, 256.f}, 230.f, 120.f, 12, 8.f, 0.2f), Paint::Radial({256.f, 256.f}, 230.f, Color::Hex(0xFFFFFF), Color::Hex(0xFF8A1F)));
    c.Fill(Path::Star({256.f, 256.f}, 140.f, 80.f, 10, 20.f, 0.2f), Color::Hex(0xFFF7C8));
}

void FuseRing(Canvas& c, const Material&, Vec2) {
    Path ring = Path::Circle({128.f, 128.f}, 118.f);
    ring.Append(Path::Circle({128.f, 128.f}, 92.f));
    // The even-odd rule leaves the inner circle empty, making a band 118 - 92 = 26 wide.
    c.Fill(ring, Paint::Linear({0.f, 10.f}, {0.f, 246.f}, Color::Hex(0x8CFF7A), Color::Hex(0x2FBF3A)), engine::FillRule::EvenOdd);
}

void TntIcon(Canvas& c, const Material&, Vec2) {
    c.Save();
    c.Translate({10.f, 24.f});
    // Shrinks the explosive to fit a 128 box: its sides land near 12.7 and 115.3, and the fuse's
    // end at y 14.
    c.Scale(108.f / 240.f, 100.f / 240.f);
    Tnt(c);
    c.Restore();
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A type outside 0 to 5 gets stone.
const engine::Drawing& MinerBlock(int type) {
    static const engine::Drawing d[6] = {
        {"miner/block0", {240.f, 240.f}, WholeBlock<0>, kNoInputs}, {"miner/block1", {240.f, 240.f}, WholeBlock<1>, kNoInputs},
        {"miner/block2", {240.f, 240.f}, WholeBlock<2>, kNoInputs}, {"miner/block3", {240.f, 240.f}, WholeBlock<3>, kNoInputs},
        {"miner/block4", {240.f, 240.f}, WholeBlock<4>, kNoInputs}, {"miner/block5", {240.f, 240.f}, WholeBlock<5>, kNoInputs}};
    return d[type < 0 || type > 5 ? 0 : type];
}

// Uses the same type numbers as MinerBlock, so a block and its cracked picture share an index.
const engine::Drawing& MinerBrokenBlock(int type) {
    static const engine::Drawing d[6] = {
        {"miner/broken0", {240.f, 240.f}, BrokenBlock<0>, kNoInputs}, {"miner/broken1", {240.f, 240.f}, BrokenBlock<1>, kNoInputs},
        {"miner/broken2", {240.f, 240.f}, BrokenBlock<2>, kNoInputs}, {"miner/broken3", {240.f, 240.f}, BrokenBlock<3>, kNoInputs},
        {"miner/broken4", {240.f, 240.f}, BrokenBlock<4>, kNoInputs}, {"miner/broken5", {240.f, 240.f}, BrokenBlock<5>, kNoInputs}};
    return d[type < 0 || type > 5 ? 0 : type];
}

// The three scenery entries pass a size of 0 and take their measures from the area at paint time.
// The rest name the box their fixed coordinates assume, such as 512 for a blast centred on 256, so
// the two must change together.
POFO_MINIGAME_DRAWING(MinerBackdrop, "miner/backdrop", 0.f, 0.f, Backdrop)
POFO_MINIGAME_DRAWING(MinerStrata, "miner/strata", 0.f, 0.f, Strata)
POFO_MINIGAME_DRAWING(MinerSurface, "miner/surface", 0.f, 0.f, Surface)
POFO_MINIGAME_DRAWING(MinerPickaxe, "miner/pickaxe", 200.f, 240.f, Pickaxe)
POFO_MINIGAME_DRAWING(MinerBlast, "miner/blast", 512.f, 512.f, Blast)
POFO_MINIGAME_DRAWING(MinerFuseRing, "miner/fuseRing", 256.f, 256.f, FuseRing)
POFO_MINIGAME_DRAWING(MinerTntIcon, "miner/tntIcon", 128.f, 128.f, TntIcon)

}  // namespace pofo::art
