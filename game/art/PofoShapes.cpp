// The five body shapes: outlines, where their faces sit, and the rays onto their outlines.
#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Path;

// Parts of the shapes, drawn in PofoShapeParts.cpp.
void SquareFaces(engine::Canvas& c, const PofoLook& look);
// ShapeOf stores these functions as pointers, up to three per shape with nullptr where there is
// nothing to draw, so their signatures must fit those slots.
void PexuFins(engine::Canvas& c, const PofoLook& look);
void PexuBelly(engine::Canvas& c, const PofoLook& look);
void MamaBun(engine::Canvas& c, const PofoLook& look);
void MamaApron(engine::Canvas& c, const PofoLook& look);
void MamaHem(engine::Canvas& c, const PofoLook& look);
void GombSugar(engine::Canvas& c, const PofoLook& look);
void GombFuse(engine::Canvas& c, const PofoLook& look);

namespace {

// A box whose sides bulge out a little and whose corners are rounded off `cut` units.
Path SoftBox(engine::RectF r, float cut, float bulge) {
    // Runs clockwise from the end of the top left corner. Each side is pulled outwards by its two
    // handles, which sit 60 units in from the cuts, so a side should be longer than 2 * (cut + 60)
    // or the handles cross. For Square that is 304 against sides of 372 and 346.
    Vec2 tl{r.x, r.y}, tr{r.x + r.w, r.y}, br{r.x + r.w, r.y + r.h}, bl{r.x, r.y + r.h};
    Path p;
    p.MoveTo({tl.x + cut, tl.y});
    // With both handles at `bulge`, the curve only reaches three quarters of it: 12 gives 9 units
    // above the box at the middle.
    p.CubicTo({tl.x + cut + 60.f, tl.y - bulge}, {tr.x - cut - 60.f, tr.y - bulge}, {tr.x - cut, tr.y});
    p.QuadTo(tr, {tr.x, tr.y + cut});
    p.CubicTo({tr.x + bulge, tr.y + cut + 60.f}, {br.x + bulge, br.y - cut - 60.f}, {br.x, br.y - cut});
    p.QuadTo(br, {br.x - cut, br.y});
    p.CubicTo({br.x - cut - 60.f, br.y + bulge * 0.4f}, {bl.x + cut + 60.f, bl.y + bulge * 0.4f}, {bl.x + cut, bl.y});
    p.QuadTo(bl, {bl.x, bl.y - cut});
    p.CubicTo({bl.x - bulge, bl.y - cut - 60.f}, {tl.x - bulge, tl.y + cut + 60.f}, {tl.x, tl.y + cut});
    p.QuadTo(tl, {tl.x + cut, tl.y});
    p.Close();
    return p;
}

// A pear: narrow rounded crown, wide hips, flat seat.
Path Pear() {
    // Starts at the seat and goes up the right side, then down the left as its mirror about x =
    // 256: the hips at 446 and 66 are both 190 away. Move a point together with its twin or the
    // body turns lopsided.
    Path p;
    p.MoveTo({256.f, 464.f});
    p.CubicTo({372.f, 464.f}, {446.f, 446.f}, {446.f, 372.f});
    p.CubicTo({446.f, 300.f}, {392.f, 262.f}, {372.f, 210.f});
    p.CubicTo({350.f, 140.f}, {318.f, 104.f}, {256.f, 104.f});
    p.CubicTo({194.f, 104.f}, {162.f, 140.f}, {140.f, 210.f});
    p.CubicTo({120.f, 262.f}, {66.f, 300.f}, {66.f, 372.f});
    p.CubicTo({66.f, 446.f}, {140.f, 464.f}, {256.f, 464.f});
    p.Close();
    return p;
}

// A broad, heavy blob that fills more of the box than Pofo.
Path Mama() {
    // Mirrored about x = 256 as well. The handles beside the widest points share their x of 484 or
    // 28, which keeps the flanks smooth there.
    Path p;
    p.MoveTo({256.f, 470.f});
    p.CubicTo({392.f, 470.f}, {484.f, 446.f}, {484.f, 336.f});
    p.CubicTo({484.f, 196.f}, {392.f, 96.f}, {256.f, 96.f});
    p.CubicTo({120.f, 96.f}, {28.f, 196.f}, {28.f, 336.f});
    p.CubicTo({28.f, 446.f}, {120.f, 470.f}, {256.f, 470.f});
    p.Close();
    return p;
}

// A gumdrop: a high dome on a wide, slightly rounded foot.
Path Gumdrop() {
    Path p;
    p.MoveTo({256.f, 464.f});
    p.CubicTo({350.f, 464.f}, {448.f, 462.f}, {448.f, 420.f});
    p.CubicTo({448.f, 300.f}, {400.f, 150.f}, {256.f, 148.f});
    p.CubicTo({112.f, 150.f}, {64.f, 300.f}, {64.f, 420.f});
    p.CubicTo({64.f, 462.f}, {162.f, 464.f}, {256.f, 464.f});
    p.Close();
    return p;
}

// Only the first contour is kept, so an outline must have its outer edge there. A path without
// contours gives an empty ring.
std::vector<Vec2> Ring(const Path& p) {
    auto contours = p.Flatten({}, 0.5f);
    return contours.empty() ? std::vector<Vec2>{} : contours.front().points;
}

// The ring is derived from the outline here, so the two can't disagree and a table entry can leave
// it blank.
ShapeArt Make(ShapeArt s) {
    s.ring = Ring(s.outline);
    return s;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the flattening is done
// once and callers may keep the reference. An entry's place is the number of its Form, so the
// order here has to follow the enum.
const ShapeArt& ShapeOf(Form form) {
    static const std::array<ShapeArt, 5> shapes = {
        Make({"Circle", PofoBodyPath(), {256.f, 300.f},
              {{{190.f, 256.f}, {322.f, 256.f}}, {40.f, 54.f}, {256.f, 338.f}, 1.f,
               {{146.f, 322.f}, {366.f, 322.f}}, {36.f, 21.f}},
              {176.f, 158.f}, {54.f, 30.f}, -38.f, nullptr, nullptr, nullptr, {}}),
        Make({"Square", SoftBox({70.f, 118.f, 372.f, 346.f}, 92.f, 12.f), {256.f, 300.f},
              {{{190.f, 272.f}, {322.f, 272.f}}, {38.f, 50.f}, {256.f, 354.f}, 1.f,
               {{138.f, 338.f}, {374.f, 338.f}}, {36.f, 20.f}},
              {160.f, 186.f}, {56.f, 24.f}, -24.f, nullptr, SquareFaces, nullptr, {}}),
        Make({"Pexu", Pear(), {256.f, 320.f},
              {{{206.f, 262.f}, {306.f, 262.f}}, {34.f, 46.f}, {256.f, 342.f}, 0.85f,
               {{150.f, 340.f}, {362.f, 340.f}}, {30.f, 18.f}},
              {210.f, 160.f}, {36.f, 22.f}, -50.f, PexuFins, PexuBelly, nullptr, {}}),
        Make({"PofoMama", Mama(), {256.f, 310.f},
              {{{186.f, 252.f}, {326.f, 252.f}}, {38.f, 48.f}, {256.f, 334.f}, 1.05f,
               {{126.f, 318.f}, {386.f, 318.f}}, {42.f, 24.f}},
              {156.f, 172.f}, {62.f, 32.f}, -36.f, MamaBun, MamaApron, MamaHem, {}}),
        Make({"Gomb", Gumdrop(), {256.f, 330.f},
              {{{196.f, 300.f}, {316.f, 300.f}}, {36.f, 48.f}, {256.f, 378.f}, 0.95f,
               {{140.f, 366.f}, {372.f, 366.f}}, {32.f, 19.f}},
              {178.f, 220.f}, {44.f, 26.f}, -44.f, nullptr, GombSugar, GombFuse, {}}),
    };
    // A number outside the table falls to the nearest end: 7 gives Gomb and -1 gives Circle.
    return shapes[std::clamp(static_cast<int>(form), 0, 4)];
}

// Casts a ray from the shape's center and returns the point `out` units beyond the outline, or
// inside it when `out` is negative. As y grows downwards, 0 degrees points right, 90 down and -90
// to the crown.
Vec2 OnOutline(const ShapeArt& shape, float degrees, float out) {
    float a = degrees * 3.14159265f / 180.f;
    Vec2 d{std::cos(a), std::sin(a)};
    Vec2 o = shape.center;
    float best = 0.f;
    const auto& r = shape.ring;
    for (std::size_t i = 0; i < r.size(); ++i) {
        // The remainder joins the last point to the first, closing the ring.
        Vec2 p = r[i], q = r[(i + 1) % r.size()];
        Vec2 e = q - p;
        float den = d.x * e.y - d.y * e.x;
        // An edge parallel to the ray, or one of no length, has no single crossing and would
        // divide by nearly zero.
        if (std::abs(den) < 1e-6f) continue;
        Vec2 w = p - o;
        // For a ray to the right from {256, 300} and an edge from {440, 290} to {440, 310}, den is
        // 20, t is 184 and u is 0.5: a hit halfway along the edge.
        float t = (w.x * e.y - w.y * e.x) / den;  // along the ray
        float u = (w.x * d.y - w.y * d.x) / den;  // along the edge
        // Hits behind the center are dropped, and the farthest one wins where the outline folds
        // back. Both ends of an edge count, so a ray through a corner is not lost.
        if (t > 0.f && u >= 0.f && u <= 1.f) best = std::max(best, t);
    }
    // With no hit, as on an empty ring, `best` stays 0 and the point lies `out` units from the
    // center.
    return o + d * (best + out);
}

}  // namespace pofo::art
