// What makes the character shapes more than outlines: the cube's top face, Pexu's fins and
// belly, PofoMama's bun and apron, Gomb's sugar coat and sprouting fuse.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "game/art/ArtKit.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;

namespace {

// About the vertical middle of the box.
const engine::Affine2 kMirror = engine::Affine2::Translate({512.f, 0.f}) * engine::Affine2::Scale(-1.f, 1.f);

// The stroke goes first and the fill hides its inner half, leaving 10 units of outline outside the
// shape. `top` and `bottom` are the heights where the shading starts and ends, so they need to
// match the part.
void FillPart(Canvas& c, const Path& p, const PofoLook& look, float top, float bottom) {
    c.Stroke(p, 20.f, look.outline);
    c.Fill(p, Paint::Linear({0.f, top}, {0.f, bottom}, look.light, look.base));
}

}  // namespace

// Gold is tested first and wins over black. The mix keeps 0.4 of the cloth's own colour under gold
// and 0.25 under black, so different cloths can still be told apart.
Color Cloth(const PofoLook& look, Color c) {
    if (look.gold) return engine::Lerp(c, palette::Gold, 0.6f);
    if (look.black) return engine::Lerp(c, Color::Hex(0x2A2436), 0.75f);
    return c;
}

void SquareFaces(Canvas& c, const PofoLook& look) {
    // The top face catches the light; its front edge bends like a soft lid.
    Path top;
    top.MoveTo({60.f, 100.f}).LineTo({452.f, 100.f}).LineTo({452.f, 190.f});
    // The front edge leaves the sides at y = 190 and bows down to 208 in the middle. The line
    // stroked below follows nearly the same curve, so the two need to move together.
    top.CubicTo({380.f, 214.f}, {132.f, 214.f}, {60.f, 190.f}).Close();
    c.Fill(top, Paint::Linear({0.f, 110.f}, {0.f, 212.f}, look.light.WithAlpha(0.55f), look.light.WithAlpha(0.1f)));
    c.Stroke(Path().MoveTo({80.f, 192.f}).CubicTo({160.f, 214.f}, {352.f, 214.f}, {432.f, 192.f}), 6.f,
             look.dark.WithAlpha(0.28f));
    // Side faces turn away from the light.
    for (auto [x0, x1, alpha] : {std::tuple{60.f, 130.f, 0.3f}, {452.f, 382.f, 0.4f}}) {
        // x0 is the outer edge and x1 the inner one, so the shade fades inwards on both sides. On
        // the right x0 is the larger, hence the min for the rectangle's left edge; the width of 70
        // is the distance between them.
        c.Fill(Path::Rect({std::min(x0, x1), 100.f, 70.f, 380.f}),
               Paint::Linear({x0, 0.f}, {x1, 0.f}, look.dark.WithAlpha(alpha), look.dark.WithAlpha(0.f)));
    }
}

// Only the left fin and its ribs are written out; kMirror makes the right ones. The crest lies
// near the middle, has uneven points and is drawn once.
void PexuFins(Canvas& c, const PofoLook& look) {
    // Side fins: fans with a scalloped edge and ribs; a crest along the crown.
    Path fin;
    // Starts and ends at x = 112, the edge towards the body; the two QuadTo curves notch the outer
    // edge.
    fin.MoveTo({112.f, 318.f});
    fin.CubicTo({80.f, 290.f}, {34.f, 280.f}, {22.f, 300.f});
    fin.QuadTo({40.f, 322.f}, {20.f, 340.f});
    fin.QuadTo({44.f, 356.f}, {30.f, 380.f});
    fin.CubicTo({56.f, 392.f}, {90.f, 388.f}, {112.f, 372.f});
    fin.Close();
    Path ribs;
    for (auto [x, y] : {std::pair{40.f, 304.f}, {40.f, 340.f}, {46.f, 374.f}}) {
        // The ribs fan out from one point at (108, 344) and stop 8 units inwards of each listed
        // point, the first at (48, 304).
        ribs.MoveTo({108.f, 344.f}).QuadTo({76.f, (y + 344.f) * 0.5f}, {x + 8.f, y});
    }
    // Rasterizing costs by the bounding box, so each part goes down on its own.
    for (const Path& f : {fin, fin.Transformed(kMirror)}) FillPart(c, f, look, 290.f, 390.f);
    Path crest;
    // Three peaks of different heights on a base at y = 140, the middle one tallest at y = 42.
    crest.MoveTo({196.f, 140.f});
    crest.CubicTo({190.f, 100.f}, {206.f, 76.f}, {222.f, 66.f});
    crest.QuadTo({228.f, 90.f}, {242.f, 96.f});
    crest.CubicTo({244.f, 70.f}, {256.f, 50.f}, {272.f, 42.f});
    crest.QuadTo({276.f, 74.f}, {290.f, 88.f});
    crest.CubicTo({300.f, 74.f}, {316.f, 70.f}, {330.f, 70.f});
    crest.CubicTo({326.f, 100.f}, {322.f, 124.f}, {316.f, 140.f});
    crest.Close();
    FillPart(c, crest, look, 40.f, 140.f);
    Path crestRibs;
    for (auto [x, y] : {std::pair{222.f, 76.f}, {270.f, 54.f}, {320.f, 80.f}}) {
        // These fan from (256, 132) and end 10 below the listed points, which keeps them inside
        // the peaks.
        crestRibs.MoveTo({256.f, 132.f}).QuadTo({(x + 256.f) * 0.5f, 110.f}, {x, y + 10.f});
    }
    // Ribs go on last, since the fins' and crest's fills would cover them.
    for (const Path& r : {ribs, ribs.Transformed(kMirror), crestRibs}) c.Stroke(r, 5.f, look.dark.WithAlpha(0.6f));
}

// The pale patch fades to nothing at its edge, so no outline shows. It reaches down to y = 500 and
// counts on the body's clip to trim it.
void PexuBelly(Canvas& c, const PofoLook& look) {
    Vec2 at{256.f, 430.f};
    c.Fill(Path::Ellipse(at, {150.f, 70.f}),
           Paint::Radial(at, {150.f, 70.f}, {{0.f, look.light.WithAlpha(0.5f)}, {0.6f, look.light.WithAlpha(0.4f)}, {1.f, look.light.WithAlpha(0.f)}}));
    // Gill marks behind the cheeks.
    Path gills;
    // Two short curves 16 units apart in one path, mirrored below for the other side.
    for (float dx : {0.f, 16.f}) gills.MoveTo({112.f + dx, 300.f}).QuadTo({100.f + dx, 322.f}, {108.f + dx, 346.f});
    for (const Path& g : {gills, gills.Transformed(kMirror)}) c.Stroke(g, 6.f, look.dark.WithAlpha(0.55f));
}

// Goes from back to front: outline, ball, swirl, gloss, then the daisy.
void MamaBun(Canvas& c, const PofoLook& look) {
    // A topknot of the body's own stuff, with a swirl.
    Path bun = Path::Ellipse({256.f, 92.f}, {66.f, 54.f});
    c.Stroke(bun, 22.f, look.outline);
    // The gradient's centre lies up and left of the bun's own centre, so the light seems to come
    // from there and the lower right turns dark.
    c.Fill(bun, Paint::Radial({236.f, 72.f}, {90.f, 80.f}, {{0.f, look.light}, {0.5f, look.base}, {1.f, look.dark}}));
    Path swirl;
    swirl.MoveTo({220.f, 96.f}).CubicTo({220.f, 60.f}, {290.f, 56.f}, {292.f, 92.f}).QuadTo({290.f, 116.f}, {260.f, 112.f});
    swirl.QuadTo({238.f, 106.f}, {248.f, 88.f});
    c.Stroke(swirl, 7.f, look.dark.WithAlpha(0.7f));
    c.Fill(Path::Ellipse({232.f, 72.f}, {16.f, 9.f}), palette::White.WithAlpha(look.black ? 0.25f : 0.6f));
    // A daisy tucked into the knot.
    Vec2 at{312.f, 70.f};
    // The daisy's colours pass through Cloth, so it turns gold or dark along with the rest of the
    // pet.
    Color petal = Cloth(look, palette::White), edge = Shade(Cloth(look, Color::Hex(0xE8B4C8)), -0.45f);
    Path petals;
    for (int i = 0; i < 6; ++i) {
        // Each petal is made above the origin, turned in steps of 60 degrees and only then moved
        // to `at`. Moving it first would swing it around the canvas origin instead of the flower's
        // centre.
        petals.Append(Path::Ellipse({0.f, -13.f}, {7.f, 11.f}).Transformed(engine::Affine2::Translate(at) * engine::Affine2::Rotate(i * 60.f)));
    }
    // One stroke for the six petals together, then one fill over it, so outlines do not cut across
    // neighbouring petals. The yellow centre then hides where they meet.
    c.Stroke(petals, 5.f, edge);
    c.Fill(petals, petal);
    c.Fill(Path::Circle(at, 8.f), Cloth(look, Color::Hex(0xFFC93C)));
    c.Stroke(Path::Circle(at, 8.f), 3.f, Shade(Cloth(look, Color::Hex(0xFFC93C)), -0.5f));
}

namespace {

// The apron's panel: a sagging waist, straight sides and a scalloped hem below the body.
constexpr float kHemTop = 458.f, kHemY = 474.f;
// Index 0 is the left side and 1 the right. The hem corners are 240 apart, the width that Scallops
// divides by seven, so moving a corner means changing that number too.
constexpr Vec2 kWaist[2] = {{150.f, 396.f}, {362.f, 396.f}}, kHemCorner[2] = {{136.f, kHemY}, {376.f, kHemY}};

// The path must already stand at the right hem corner. Seven curves of about 34.3 units lead left
// and end at the left corner, x = 136, each dipping 10 below kHemY.
void Scallops(Path& p) {
    for (int i = 0; i < 7; ++i) {
        float x0 = kHemCorner[1].x - i * (240.f / 7.f), x1 = x0 - 240.f / 7.f;
        p.QuadTo({(x0 + x1) * 0.5f, kHemY + 20.f}, {x1, kHemY});
    }
}

// Follows the straight side from waist to hem. At y = 458, t is 62 / 78, about 0.79, which gives x
// of about 139 on the left and 373 on the right.
float SideX(int side, float y) {
    float t = (y - kWaist[side].y) / (kHemCorner[side].y - kWaist[side].y);
    return kWaist[side].x + (kHemCorner[side].x - kWaist[side].x) * t;
}

// Shared by the panel and the hem, which are drawn in separate steps and must match in colour.
Color ApronCloth(const PofoLook& look) { return Cloth(look, Color::Hex(0xFFFDF7)); }
Color ApronTrim(const PofoLook& look) { return Cloth(look, Color::Hex(0xFF8FB4)); }

}  // namespace

// Draws the panel, then the waistband over its upper edge, then the pocket.
void MamaApron(Canvas& c, const PofoLook& look) {
    Color cloth = ApronCloth(look), trim = ApronTrim(look), seam = Shade(trim, -0.4f);
    Path apron;
    // Runs along the waist from left to right and down to the right hem corner, where Scallops
    // expects to start.
    apron.MoveTo(kWaist[0]).CubicTo({210.f, 410.f}, {302.f, 410.f}, kWaist[1]).LineTo(kHemCorner[1]);
    Scallops(apron);
    apron.Close();
    c.Stroke(apron, 10.f, seam);
    c.Fill(apron, Paint::Linear({0.f, 396.f}, {0.f, 490.f}, cloth, Shade(cloth, -0.1f)));
    Path band;
    // The band sags to y = 408 in the middle, close to the waist's 406.5, so it hides the panel's
    // top edge. It is far wider than the panel, to go round the whole body.
    band.MoveTo({20.f, 378.f}).CubicTo({160.f, 418.f}, {352.f, 418.f}, {492.f, 378.f});
    c.Stroke(band, 22.f, seam);
    // The narrower stroke on top leaves 4.5 units of seam showing along each side.
    c.Stroke(band, 13.f, trim);
    // A heart pocket.
    Path heart;
    heart.MoveTo({256.f, 458.f});
    heart.CubicTo({226.f, 440.f}, {222.f, 420.f}, {240.f, 416.f}).QuadTo({252.f, 414.f}, {256.f, 426.f});
    heart.QuadTo({260.f, 414.f}, {272.f, 416.f}).CubicTo({290.f, 420.f}, {286.f, 440.f}, {256.f, 458.f}).Close();
    c.Fill(heart, trim);
    c.Stroke(heart, 4.f, seam);
}

// Repaints the strip of the apron from kHemTop down. Its sides come from SideX, so they continue
// the panel's edges.
void MamaHem(Canvas& c, const PofoLook& look) {
    // The hem hangs in front of the body's outline.
    Color cloth = ApronCloth(look), trim = ApronTrim(look), seam = Shade(trim, -0.4f);
    Vec2 l{SideX(0, kHemTop), kHemTop}, r{SideX(1, kHemTop), kHemTop};
    Path edge;
    // Left open for the stroke, so no seam runs across the top where the strip joins the panel.
    // The flat caps keep the ends from poking up past it, and a closed copy is used for the fill.
    edge.MoveTo(r).LineTo(kHemCorner[1]);
    Scallops(edge);
    edge.LineTo(l);
    c.Stroke(edge, 10.f, seam, engine::LineCap::Butt);
    Path hem = edge;
    hem.Close();
    c.Fill(hem, Shade(cloth, -0.08f));
    c.Stroke(Path().MoveTo({l.x + 4.f, kHemTop + 4.f}).LineTo({r.x - 4.f, kHemTop + 4.f}), 5.f, trim.WithAlpha(0.8f));
}

// The spots are not checked against the outline, so the sugar needs the body's clip to stay on the
// pet.
void GombSugar(Canvas& c, const PofoLook& look) {
    // Sugar crystals: small squares, scattered by a fixed rule so they never move.
    for (int i = 0; i < 46; ++i) {
        // x stays in 80 to 432 and y in 160 to 460. For i = 4, 389.2 wraps to 37.2 and x is 117.2,
        // while 246.8 does not wrap and y is 406.8.
        float x = 80.f + std::fmod(i * 97.3f, 352.f), y = 160.f + std::fmod(i * 61.7f, 300.f);
        c.Save();
        c.Translate({x, y});
        c.Rotate(i * 37.f);
        c.Fill(Path::RoundedRect({-4.f, -4.f, 8.f, 8.f}, 2.f), palette::White.WithAlpha(look.black ? 0.18f : 0.45f));
        c.Restore();
    }
}

// The cap comes first, the fuse over it and the leaves over the fuse's tip, so each part hides the
// start of the next one's stem.
void GombFuse(Canvas& c, const PofoLook& look) {
    // The fuse grows out of a little cap and sprouts two leaves.
    Color metal = Cloth(look, Color::Hex(0x7D849C));
    Path cap = Path::RoundedRect({226.f, 128.f, 60.f, 30.f}, 10.f);
    c.Stroke(cap, 16.f, Shade(metal, -0.6f));
    c.Fill(cap, Paint::Linear({226.f, 0.f}, {286.f, 0.f}, Shade(metal, 0.4f), Shade(metal, -0.2f)));
    Path fuse;
    // Starts at y = 130, just inside the cap's top edge at 128, so no gap shows between them.
    fuse.MoveTo({256.f, 130.f}).CubicTo({250.f, 100.f}, {290.f, 92.f}, {280.f, 64.f});
    c.Stroke(fuse, 18.f, Shade(Cloth(look, Color::Hex(0x8B5A2B)), -0.5f));
    c.Stroke(fuse, 9.f, Cloth(look, Color::Hex(0xC98A4B)));
    Color leaf = Cloth(look, Color::Hex(0x6BD36A));
    for (float side : {-1.f, 1.f}) {
        c.Save();
        c.Translate({280.f, 62.f});
        // Gives -60 and 40 degrees, so the pair leans to one side instead of standing evenly. The
        // leaf itself is drawn pointing straight up from its root.
        c.Rotate(side * 50.f - 10.f);
        Path l;
        l.MoveTo({0.f, 0.f}).CubicTo({-16.f, -18.f}, {-10.f, -44.f}, {0.f, -52.f}).CubicTo({10.f, -44.f}, {16.f, -18.f}, {0.f, 0.f});
        c.Stroke(l, 12.f, Shade(leaf, -0.55f));
        c.Fill(l, Paint::Linear({0.f, 0.f}, {0.f, -52.f}, Shade(leaf, -0.1f), Shade(leaf, 0.3f)));
        c.Stroke(Path().MoveTo({0.f, -4.f}).LineTo({0.f, -40.f}), 3.f, Shade(leaf, -0.3f));
        c.Restore();
    }
    // The sparkles skip Cloth and keep their yellow under gold and black.
    c.Fill(Sparkle({318.f, 50.f}, 16.f), Color::Hex(0xFFE26A));
    c.Fill(Sparkle({236.f, 70.f}, 9.f), Color::Hex(0xFFF3B0));
}

}  // namespace pofo::art
