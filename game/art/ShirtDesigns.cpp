/*
 * Draws eight printed T-shirts and serves them three ways: as single icons, as whole 2 x 2 sheets,
 * and as the worn shirt a material picks. All three end in DrawShirtDesign, which takes a design
 * number from 0 to 7, lays down the tee and puts the print on it. For the worn shirt that number
 * is rebuilt at draw time from the material's sheet and offset, as sheet x 4 + cell. The Drawing
 * objects are function-local statics, built on first use, so the references handed out stay good
 * for the rest of the run.
 */
#include <array>
#include <cmath>
#include <string>

#include "game/art/ArtKit.h"
#include "game/art/ShirtArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::RectF;

namespace {

// Side of the square box one shirt is drawn in; a sheet is two boxes wide and two high, 256 units
// a side.
constexpr float kBox = 128.f;

// Each design: the shirt's colour and the print on its chest.
struct Design {
    Color shirt;
    // Main ink, handed to Print. The pizza uses it for the toppings on a fixed yellow slice, the
    // flame for the lower end of its gradient.
    Color print;
};
// The index is the design number, so the order must match the cases in Print. It also fixes the
// place on the sheets: the planet, number 5, is cell 1 of sheet 1.
const Design kDesigns[kShirtDesignCount] = {
    {Color::Hex(0xFFFFFF), Color::Hex(0x62C2F6)},  // Pofo's face
    {Color::Hex(0xFFE3EE), Color::Hex(0xFF3A6B)},  // heart
    {Color::Hex(0x2E2545), Color::Hex(0xFFD23C)},  // lightning
    {Color::Hex(0xFFFFFF), Color::Hex(0xFF5C5C)},  // rainbow
    {Color::Hex(0x1E1A22), Color::Hex(0xFF7A1A)},  // flame
    {Color::Hex(0x1B2A6B), Color::Hex(0xF2B34A)},  // planet
    {Color::Hex(0xFFF1C9), Color::Hex(0xE0475E)},  // pizza
    {Color::Hex(0x8FE3C0), Color::Hex(0x2E2545)},  // music
};

// Symmetric about x = 64 and spanning y 18 to 116. DrawShirtDesign repeats those two heights for
// its shading and starts the collar on the top edge, so change them together.
Path Tee() {
    return Path::Polygon({{40, 18}, {88, 18}, {120, 44}, {104, 64}, {92, 56}, {92, 116}, {36, 116}, {36, 56}, {24, 64}, {8, 44}});
}

// Expects a design number already brought into range and a clip on the tee. Number 7 has no case
// of its own and lands on the default.
void Print(Canvas& c, int design, Color ink) {
    const Vec2 o{64, 76};
    switch (design) {
        case 0:  // Pofo's round face
            c.Fill(Path::Ellipse(o, {22, 20}), ink);
            c.Fill(Path::Circle({57, 72}, 3.5f), palette::Ink);
            c.Fill(Path::Circle({71, 72}, 3.5f), palette::Ink);
            c.Stroke(Path().MoveTo({58, 82}).QuadTo({64, 87}, {70, 82}), 2.5f, palette::Ink);
            break;
        case 1: {  // heart
            Path h;
            // The left lobe runs up from the point at (64, 98) to the notch at (64, 66); the
            // second line mirrors it about x = 64 back to the point.
            h.MoveTo({64, 98}).CubicTo({30, 76}, {40, 52}, {56, 58}).CubicTo({60, 60}, {63, 63}, {64, 66});
            h.CubicTo({65, 63}, {68, 60}, {72, 58}).CubicTo({88, 52}, {98, 76}, {64, 98}).Close();
            c.Fill(h, ink);
            Gloss(c, {52, 66}, {5, 3}, -30, 0.7f);
            break;
        }
        case 2:  // lightning
            c.Fill(Path::Polygon({{70, 50}, {50, 80}, {62, 80}, {56, 104}, {80, 70}, {67, 70}, {74, 50}}), ink);
            break;
        case 3: {  // rainbow arcs
            const Color bands[] = {Color::Hex(0xFF5C5C), Color::Hex(0xFFC93C), Color::Hex(0x5CD65C), Color::Hex(0x5CA8FF)};
            for (int i = 0; i < 4; ++i) {
                Path arc;
                // Radii are 26, 20, 14 and 8. Strokes 5.5 wide at steps of 6 leave a gap of half a
                // unit between bands. Control points at 1.3 r lift the top of the curve to 0.75 x
                // 1.3 r, about 0.98 r, so each arc is close to a half circle.
                const float r = 26.f - float(i) * 6.f;
                arc.MoveTo({o.x - r, o.y + 12}).CubicTo({o.x - r, o.y + 12 - r * 1.3f}, {o.x + r, o.y + 12 - r * 1.3f}, {o.x + r, o.y + 12});
                c.Stroke(arc, 5.5f, bands[i], engine::LineCap::Butt);
            }
            break;
        }
        case 4: {  // flame
            Path f;
            f.MoveTo({64, 104}).CubicTo({44, 102}, {40, 82}, {50, 70}).CubicTo({52, 80}, {56, 82}, {58, 80});
            f.CubicTo({54, 66}, {62, 56}, {68, 48}).CubicTo({70, 60}, {88, 70}, {84, 88}).CubicTo({82, 98}, {74, 104}, {64, 104}).Close();
            c.Fill(f, Paint::Linear({0, 48}, {0, 104}, Color::Hex(0xFFD23C), ink));
            break;
        }
        case 5:  // planet with its ring
            c.Fill(Path::Circle(o, 16), Paint::Linear({48, 60}, {80, 92}, Shade(ink, 0.3f), Shade(ink, -0.3f)));
            c.Stroke(Path::Ellipse(o, {28, 8}), 3.5f, palette::White.WithAlpha(0.9f));
            c.Fill(Sparkle({42, 56}, 5), palette::White);
            c.Fill(Sparkle({88, 96}, 4), palette::White);
            break;
        case 6:  // pizza slice
            c.Fill(Path::Polygon({{46, 58}, {82, 58}, {64, 102}}), Color::Hex(0xFFC93C));
            c.Fill(Path::RoundedRect(RectF{44, 54, 40, 8}, 4), Color::Hex(0xC98A4B));
            for (Vec2 p : {Vec2{58, 68}, Vec2{70, 72}, Vec2{63, 84}}) c.Fill(Path::Circle(p, 4), ink);
            break;
        default:  // two quavers
            c.Fill(Path::Ellipse({52, 96}, {7, 5}), ink);
            c.Fill(Path::Ellipse({78, 90}, {7, 5}), ink);
            c.Fill(Path::Rect(RectF{57, 58, 3.5f, 38}), ink);
            c.Fill(Path::Rect(RectF{83, 52, 3.5f, 38}), ink);
            // The beam spans x 57 to 86.5, the outer edges of both stems, and slopes by the same 6
            // units as the stem tops.
            c.Fill(Path::Polygon({{57, 58}, {86.5f, 52}, {86.5f, 60}, {57, 66}}), ink);
            break;
    }
}

}  // namespace

// The order matters: the body first, then the print and the fold shading inside the tee's clip,
// then the collar once the clip is gone. A number out of range is drawn as design 0.
void DrawShirtDesign(Canvas& c, int design) {
    if (design < 0 || design >= kShirtDesignCount) design = 0;
    const Design& d = kDesigns[design];
    const Path tee = Tee();
    IconShape(c, tee, 18, 116, {Shade(d.shirt, 0.25f), Shade(d.shirt, -0.12f), Shade(d.shirt, -0.6f)});
    c.PushClip(tee);
    Print(c, design, d.print);
    // Dark at both sides and slightly light near the middle. It covers the whole box after the
    // print, so the print takes the same folds as the cloth.
    c.Fill(Path::Rect(RectF{0, 0, kBox, kBox}),
           Paint::Linear({0, 0}, {kBox, 0}, {{0.f, Color{0, 0, 0, 0.12f}}, {0.45f, Color{1, 1, 1, 0.1f}}, {1.f, Color{0, 0, 0, 0.16f}}}));
    c.PopClip();
    c.Stroke(Path().MoveTo({48, 18}).QuadTo({64, 32}, {80, 18}), 4.f, Shade(d.shirt, -0.6f));
}

// Each lambda captures its number by value, because it runs long after the building loop has
// ended.
const engine::Drawing& ShirtDesignIcon(int design) {
    static const std::array<engine::Drawing, kShirtDesignCount> d = [] {
        std::array<engine::Drawing, kShirtDesignCount> out;
        for (int i = 0; i < kShirtDesignCount; ++i)
            out[size_t(i)] = {"ShirtDesign" + std::to_string(i), {kBox, kBox},
                              [i](Canvas& c, const Material&, Vec2) { DrawShirtDesign(c, i); }, std::vector<engine::DrawingInput>{}};
        return out;
    }();
    return d[size_t(design >= 0 && design < kShirtDesignCount ? design : 0)];
}

// Integer division gives the row: cell 3 becomes (0.5, 0.5), cell 2 becomes (0, 0.5). A cell out
// of range counts as 0.
Vec2 ShirtCellOffset(int cell) {
    cell = cell >= 0 && cell < kShirtDesignsPerSheet ? cell : 0;
    return {float(cell % 2) * 0.5f, float(cell / 2) * 0.5f};
}

// Rounds to the nearest cell corner, so small float errors do no harm: (0.5, 0) gives column 1,
// row 0, cell 1. Floor rather than a plain cast keeps x = -0.3 outside the grid, where truncation
// would pull it into column 0.
int ShirtCellAtOffset(Vec2 offset) {
    const int col = int(std::floor(offset.x * 2.f + 0.5f)), row = int(std::floor(offset.y * 2.f + 0.5f));
    return col < 0 || row < 0 || col > 1 || row > 1 ? 0 : row * 2 + col;
}

const engine::Drawing& ShirtDesignSheet(int sheet) {
    static const std::array<engine::Drawing, kShirtSheetCount> d = [] {
        std::array<engine::Drawing, kShirtSheetCount> out;
        for (int s = 0; s < kShirtSheetCount; ++s)
            out[size_t(s)] = {"ShirtSheet" + std::to_string(s), {2 * kBox, 2 * kBox},
                              [s](Canvas& c, const Material&, Vec2) {
                                  for (int cell = 0; cell < kShirtDesignsPerSheet; ++cell) {
                                      const Vec2 o = ShirtCellOffset(cell);
                                      c.Save();
                                      // Offsets are shares of the sheet, so 0.5 moves by 128
                                      // units. Save and Restore keep one cell's move from adding
                                      // to the next.
                                      c.Translate({o.x * 2 * kBox, o.y * 2 * kBox});
                                      DrawShirtDesign(c, s * kShirtDesignsPerSheet + cell);
                                      c.Restore();
                                  }
                              },
                              std::vector<engine::DrawingInput>{}};
        return out;
    }();
    return d[size_t(sheet >= 0 && sheet < kShirtSheetCount ? sheet : 0)];
}

// Sheet 1 with offset (0.5, 0) gives 1 x 4 + 1 = design 5. The sheet number arrives as a float and
// is rounded; one that names no sheet falls back to sheet 0. The input list must name what the
// lambda reads from the material.
const engine::Drawing& WornDesignShirt() {
    static const engine::Drawing d{"WornDesignShirt", {kBox, kBox},
                                   [](Canvas& c, const Material& m, Vec2) {
                                       int sheet = int(std::lround(m.GetFloat(kShirtSheet, 0.f)));
                                       if (sheet < 0 || sheet >= kShirtSheetCount) sheet = 0;
                                       const engine::Vec4 o = m.GetVector(kShirtOffset);
                                       BeginCloth(c, m);
                                       DrawShirtDesign(c, sheet * kShirtDesignsPerSheet + ShirtCellAtOffset({o.x, o.y}));
                                       EndCloth(c, m);
                                   },
                                   ClothInputs({{std::string(kShirtSheet)}, {std::string(kShirtOffset)}})};
    return d;
}

}  // namespace pofo::art
