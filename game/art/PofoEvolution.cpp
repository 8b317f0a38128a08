// Pofo's evolved forms for the promotional viewer: the king with crown and cape, the angel
// with wings and halo, the knight in armour and the wizard. Each is one picture, face
// included.
#include <array>
#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Builds four costumed pictures of the round pet, face included. A form function paints whatever
// hangs behind, calls Pofo for the body and face, then lays the costume over them, so the order of
// calls decides what covers what. DrawForm turns such a function into a Drawing painter: it opens
// the look once around the picture and passes on a material with the hologram keyword off.
// PofoEvolutionForm keeps the finished drawings in one array and picks by index.
constexpr Color kSteel = Color::Hex(0xB9C3D6);
constexpr Color kRoyal = Color::Hex(0xD0304A);

// Only the outer half of the doubled stroke survives the fill, so edge is the visible border
// width: 8 means a 16 unit stroke. Top and bottom are canvas heights and should match the path's
// extent; for the crown's 40 to 160 the plain base colour falls at y = 94.
void Metal(Canvas& c, const Path& p, Color base, float top, float bottom, float edge = 8.f) {
    c.Stroke(p, edge * 2.f, Shade(base, -0.62f));
    c.Fill(p, Paint::Linear({0.f, top}, {0.f, bottom}, {{0.f, Shade(base, 0.55f)}, {0.45f, base}, {1.f, Shade(base, -0.3f)}}));
}

// The round Pofo with its face, scaled about the middle of its seat.
void Pofo(Canvas& c, const Material& m, Vec2 seat, float scale, bool happy) {
    const ShapeArt& shape = ShapeOf(Form::Circle);
    c.Save();
    // Read the transforms from the last to the first: the seat point (256, 462) moves to the
    // origin, is scaled, then lands on seat. With seat (256, 470) and scale 0.96, a point 200
    // units above the seat ends up at y = 278.
    c.Translate(seat);
    c.Scale(scale, scale);
    c.Translate({-256.f, -462.f});
    DrawShapeBody(c, m, shape, Mood::Normal, false);
    // A copy, because the keyword must reach the eyes only; body and mouth keep using the material
    // passed in.
    Material face = m;
    if (happy) face.EnableKeyword(kEyeHappy);
    DrawFaceEyes(c, face, shape.face, Mood::Normal, false);
    DrawFaceMouth(c, m, shape.face, Mood::Normal, false);
    c.Restore();
}

void Jewel(Canvas& c, Vec2 at, float r, Color color) {
    // The disc beneath is 3 units larger and shows as a dark rim, so a jewel of radius 12 covers
    // 15.
    c.Fill(Path::Circle(at, r + 3.f), Shade(color, -0.6f));
    c.Fill(Path::Circle(at, r), Paint::Radial({at.x - r * 0.3f, at.y - r * 0.3f}, r * 1.3f, Shade(color, 0.5f), color));
    c.Fill(Path::Circle({at.x - r * 0.35f, at.y - r * 0.35f}, r * 0.3f), palette::White);
}

void King(Canvas& c, const Material& m, const PofoLook& look) {
    // The cape hangs behind, with an ermine collar.
    Color cape = Cloth(look, kRoyal);
    Path back;
    // The cape mirrors about x = 256. Its straight lower edge at y = 480 disappears under the fur
    // hem, which spans 462 to 492.
    back.MoveTo({150.f, 170.f}).CubicTo({60.f, 260.f}, {20.f, 400.f}, {24.f, 480.f}).LineTo({488.f, 480.f});
    back.CubicTo({492.f, 400.f}, {452.f, 260.f}, {362.f, 170.f}).Close();
    c.Stroke(back, 18.f, Shade(cape, -0.6f));
    c.Fill(back, Paint::Linear({0.f, 170.f}, {0.f, 480.f}, Shade(cape, 0.2f), Shade(cape, -0.3f)));
    // The upper end of a fold leans 40 units towards the middle: the left one runs from (110, 250)
    // to (70, 470).
    for (float x : {70.f, 442.f}) c.Stroke(Path().MoveTo({x + (x < 256.f ? 40.f : -40.f), 250.f}).LineTo({x, 470.f}), 5.f, Shade(cape, -0.35f));
    // Ermine trim along the hem.
    Color fur = Cloth(look, palette::Cream);
    Path hem = Path::RoundedRect({14.f, 462.f, 484.f, 30.f}, 15.f);
    c.Stroke(hem, 10.f, Shade(fur, -0.45f));
    c.Fill(hem, fur);
    // Ten spots, at x = 40, 84 and so on up to 436; the next would be 480, which the test
    // excludes.
    for (float x = 40.f; x < 480.f; x += 44.f) c.Fill(Path::Ellipse({x, 477.f}, {4.f, 7.f}), palette::Ink);
    // Between cape and crown on purpose: the body must hide the middle of the cape and the crown
    // must cover the head.
    Pofo(c, m, {256.f, 466.f}, 1.f, false);
    // Crown.
    Color gold = look.black ? Color::Hex(0x8A7A40) : palette::Gold;
    Path crown;
    crown.MoveTo({160.f, 150.f}).LineTo({148.f, 62.f}).LineTo({200.f, 106.f}).LineTo({256.f, 36.f}).LineTo({312.f, 106.f});
    crown.LineTo({364.f, 62.f}).LineTo({352.f, 150.f}).CubicTo({300.f, 164.f}, {212.f, 164.f}, {160.f, 150.f}).Close();
    Metal(c, crown, gold, 40.f, 160.f);
    c.Stroke(Path().MoveTo({162.f, 132.f}).CubicTo({212.f, 146.f}, {300.f, 146.f}, {350.f, 132.f}), 6.f, Shade(gold, -0.35f));
    Jewel(c, {256.f, 124.f}, 12.f, kRoyal);
    Jewel(c, {198.f, 130.f}, 8.f, Color::Hex(0x3A8CFF));
    Jewel(c, {314.f, 130.f}, 8.f, Color::Hex(0x3ACF6A));
    // These balls repeat the three peak points of the crown path; move both together.
    for (Vec2 tip : {Vec2{148.f, 62.f}, Vec2{256.f, 36.f}, Vec2{364.f, 62.f}}) c.Fill(Path::Circle(tip, 9.f), Shade(gold, 0.4f));
    c.Fill(Sparkle({214.f, 78.f}, 16.f), palette::White.WithAlpha(0.95f));
}

void Wing(Canvas& c, const PofoLook& look) {
    Color feather = Cloth(look, palette::White);
    Color shade = Cloth(look, Color::Hex(0xBFD9F2));
    Color edge = Shade(Cloth(look, Color::Hex(0x8FB0D8)), -0.45f);
    // A soft wing: a smooth leading edge up to the tip, scalloped feathers coming back.
    Path wing;
    // Only the left wing is described; Angel mirrors it for the right. The first curve climbs from
    // the shoulder to the tip at (26, 112), and the QuadTo calls that follow come back down, one
    // scallop apiece.
    wing.MoveTo({180.f, 226.f});
    wing.CubicTo({140.f, 170.f}, {80.f, 120.f}, {26.f, 112.f});
    wing.QuadTo({10.f, 150.f}, {40.f, 166.f});
    wing.QuadTo({22.f, 200.f}, {60.f, 210.f});
    wing.QuadTo({46.f, 244.f}, {88.f, 248.f});
    wing.QuadTo({82.f, 282.f}, {124.f, 280.f});
    wing.QuadTo({130.f, 310.f}, {176.f, 300.f});
    wing.Close();
    c.Stroke(wing, 16.f, edge);
    c.Fill(wing, Paint::Linear({30.f, 110.f}, {170.f, 300.f}, feather, shade));
    Path lines;
    // Three separate feather lines share one path, a new MoveTo starting the next, so a single
    // stroke paints them.
    lines.MoveTo({160.f, 236.f}).QuadTo({110.f, 196.f}, {48.f, 164.f});
    lines.MoveTo({164.f, 256.f}).QuadTo({120.f, 236.f}, {66.f, 208.f});
    lines.MoveTo({168.f, 276.f}).QuadTo({136.f, 268.f}, {96.f, 246.f});
    c.Stroke(lines, 5.f, edge.WithAlpha(0.45f));
    c.Fill(Path::Ellipse({110.f, 156.f}, {22.f, 8.f}), palette::White.WithAlpha(0.8f));
}

void Angel(Canvas& c, const Material& m, const PofoLook& look) {
    // Wings both sides, then Pofo floating with its shadow left below.
    Wing(c, look);
    c.Save();
    // Flips the canvas so that x becomes 512 - x: the wing tip at 26 shows up at 486. The scale
    // has to follow the translation, and Restore is needed before Pofo is drawn or it would be
    // mirrored too.
    c.Translate({512.f, 0.f});
    c.Scale(-1.f, 1.f);
    Wing(c, look);
    c.Restore();
    Pofo(c, m, {256.f, 446.f}, 0.8f, true);
    Path halo = Path::Ellipse({256.f, 92.f}, {86.f, 24.f});
    c.Stroke(halo, 30.f, Color::Hex(0xFFE680, look.hologram ? 0.f : 0.35f));
    // Edge and gold share one ellipse: widths 16 and 10 leave 3 units of dark rim on both the
    // inner and outer side of the ring.
    c.Stroke(halo, 16.f, Shade(palette::Gold, -0.5f));
    c.Stroke(halo, 10.f, Paint::Linear({170.f, 0.f}, {342.f, 0.f}, palette::GoldLight, palette::Gold));
    c.Fill(Sparkle({360.f, 60.f}, 14.f), palette::GoldLight);
    c.Fill(Sparkle({146.f, 100.f}, 10.f), palette::GoldLight);
}

void Knight(Canvas& c, const Material& m, const PofoLook& look) {
    Color steel = Cloth(look, kSteel);
    Pofo(c, m, {256.f, 470.f}, 1.f, false);
    // Plume, then the helmet dome over the top of the head with a raised visor band.
    Color plume = Cloth(look, kRoyal);
    // Four feathers fan out: the foot moves 14 units right per step, while the tip goes from (316,
    // 24) to (334, 54). Their feet end at y = 86, below the dome's top at 66, so the helmet
    // painted next hides them.
    for (int i = 0; i < 4; ++i) {
        Path p;
        float x = 256.f + i * 14.f;
        p.MoveTo({x - 10.f, 86.f}).CubicTo({x - 20.f, 30.f}, {x + 40.f, 10.f}, {x + 60.f - i * 8.f, 24.f + i * 10.f});
        p.CubicTo({x + 20.f, 30.f}, {x + 16.f, 60.f}, {x + 10.f, 86.f}).Close();
        c.Stroke(p, 10.f, Shade(plume, -0.55f));
        c.Fill(p, Paint::Linear({x, 20.f}, {x, 86.f}, Shade(plume, 0.3f), plume));
    }
    Path helm;
    helm.MoveTo({82.f, 200.f}).CubicTo({92.f, 110.f}, {170.f, 66.f}, {256.f, 66.f});
    helm.CubicTo({342.f, 66.f}, {420.f, 110.f}, {430.f, 200.f});
    helm.CubicTo({340.f, 178.f}, {172.f, 178.f}, {82.f, 200.f}).Close();
    Metal(c, helm, steel, 66.f, 200.f);
    c.Stroke(Path().MoveTo({256.f, 70.f}).LineTo({256.f, 178.f}), 10.f, Shade(steel, -0.3f));
    Path band;
    // Follows the lower rim of the helmet with nearly the same curve, covering the seam between
    // metal and face. The two strokes leave a 7 unit dark border above and below.
    band.MoveTo({80.f, 200.f}).CubicTo({170.f, 176.f}, {342.f, 176.f}, {432.f, 200.f});
    c.Stroke(band, 30.f, Shade(steel, -0.62f));
    c.Stroke(band, 16.f, Shade(steel, 0.15f));
    // Rivets rise towards the middle to follow the arch of the band: x = 120 gives y = 186, x =
    // 190 gives 179, and the right side mirrors this.
    for (float x : {120.f, 190.f, 322.f, 392.f}) c.Fill(Path::Circle({x, 190.f - (x < 256.f ? (x - 80.f) : (432.f - x)) * 0.1f}, 5.f), Shade(steel, 0.6f));
    c.Fill(Path::Ellipse({170.f, 110.f}, {30.f, 14.f}), palette::White.WithAlpha(0.7f));
    // Breastplate with a star emblem.
    Path plate;
    plate.MoveTo({130.f, 398.f}).CubicTo({200.f, 384.f}, {312.f, 384.f}, {382.f, 398.f});
    plate.CubicTo({396.f, 430.f}, {380.f, 462.f}, {340.f, 476.f}).CubicTo({290.f, 488.f}, {222.f, 488.f}, {172.f, 476.f});
    plate.CubicTo({132.f, 462.f}, {116.f, 430.f}, {130.f, 398.f}).Close();
    Metal(c, plate, steel, 384.f, 488.f);
    // Fill and outline build the same star twice, so a change of position or size must be made in
    // both lines.
    c.Fill(Path::Star({256.f, 436.f}, 26.f, 11.f, 5, 0.f, 0.3f), Cloth(look, palette::Gold));
    c.Stroke(Path::Star({256.f, 436.f}, 26.f, 11.f, 5, 0.f, 0.3f), 4.f, palette::GoldEdge);
    for (float x : {156.f, 356.f}) c.Fill(Path::Circle({x, 410.f}, 5.f), Shade(steel, 0.6f));
}

void Wizard(Canvas& c, const Material& m, const PofoLook& look) {
    // A sparkling aura, Pofo, a tall starry hat and a wand.
    if (!look.black) {
        Vec2 at{256.f, 300.f};
        c.Fill(Path::Ellipse(at, {240.f, 220.f}),
               Paint::Radial(at, {240.f, 220.f}, {{0.f, Color::Hex(0xB48CFF, 0.35f)}, {0.7f, Color::Hex(0xB48CFF, 0.18f)}, {1.f, Color::Hex(0xB48CFF, 0.f)}}));
    }
    Pofo(c, m, {256.f, 470.f}, 0.96f, false);
    Color hat = Cloth(look, Color::Hex(0x5B3FD0));
    Path cone;
    cone.MoveTo({150.f, 156.f}).CubicTo({200.f, 120.f}, {230.f, 70.f}, {252.f, 24.f});
    // The peak at (252, 24) bends over to a drooping point at (330, 40) before the side returns.
    // The base corners at y = 156 vanish under the brim, an ellipse reaching from y = 132 to 188.
    cone.CubicTo({270.f, 40.f}, {300.f, 46.f}, {330.f, 40.f}).CubicTo({314.f, 60.f}, {300.f, 110.f}, {362.f, 156.f}).Close();
    c.Stroke(cone, 18.f, Shade(hat, -0.6f));
    c.Fill(cone, Paint::Linear({150.f, 0.f}, {362.f, 0.f}, Shade(hat, 0.25f), Shade(hat, -0.2f)));
    Path brim = Path::Ellipse({256.f, 160.f}, {150.f, 28.f});
    c.Stroke(brim, 18.f, Shade(hat, -0.6f));
    c.Fill(brim, Paint::Linear({0.f, 132.f}, {0.f, 188.f}, Shade(hat, 0.15f), Shade(hat, -0.3f)));
    Color star = Cloth(look, palette::Gold);
    // The gold band comes after the brim, since the brim would otherwise cover its lower part.
    c.Stroke(Path().MoveTo({178.f, 146.f}).CubicTo({220.f, 162.f}, {300.f, 162.f}, {336.f, 146.f}), 12.f, star);
    for (auto [x, y, r] : {std::tuple{236.f, 104.f, 14.f}, {282.f, 72.f, 9.f}, {206.f, 132.f, 7.f}, {300.f, 120.f, 8.f}}) {
        c.Fill(Path::Star({x, y}, r, r * 0.45f, 5, 0.f, 0.2f), star);
    }
    // The wand, held at the side, with its star.
    c.Stroke(Path().MoveTo({432.f, 420.f}).LineTo({470.f, 300.f}), 16.f, palette::Ink);
    c.Stroke(Path().MoveTo({432.f, 420.f}).LineTo({470.f, 300.f}), 8.f, Cloth(look, Color::Hex(0x8A5A2B)));
    // Drawn last so that the star covers the wand's upper end at (470, 300).
    Path tip = Path::Star({472.f, 280.f}, 30.f, 13.f, 5, 0.f, 0.25f);
    c.Stroke(tip, 8.f, palette::GoldEdge);
    c.Fill(tip, Paint::Radial({466.f, 272.f}, 30.f, palette::GoldLight, star));
    for (auto [x, y, r] : {std::tuple{430.f, 240.f, 10.f}, {490.f, 340.f, 7.f}, {80.f, 190.f, 12.f}, {60.f, 330.f, 8.f}}) {
        c.Fill(Sparkle({x, y}, r), Color::Hex(0xFFF3B0));
    }
}

using FormFn = void (*)(Canvas&, const Material&, const PofoLook&);

// The form is a template argument, so DrawForm<King> is an ordinary function with the signature a
// Drawing takes, with no captured state.
template <FormFn F>
void DrawForm(Canvas& c, const Material& m, Vec2) {
    // One hologram pass over the whole picture, not one per part.
    PofoLook look = LookOf(m);
    // The body drawing opens a look of its own from the material it is given. With the keyword
    // cleared in this copy it does not ask for the hologram again inside the outer pass.
    Material inner = m;
    inner.DisableKeyword(kHologram);
    BeginLook(c, look);
    F(c, inner, LookOf(inner));
    EndLook(c, look);
}

}  // namespace

// Must equal the length of the array below; the clamp there uses the array's own size and would
// not reveal a mismatch.
int PofoEvolutionFormCount() { return 4; }

const engine::Drawing& PofoEvolutionForm(int index) {
    // Array order is the public index: 0 king, 1 angel, 2 knight, 3 wizard. The drawings are
    // created together on the first call and stay alive until exit.
    static const std::array<engine::Drawing, 4> forms = {
        engine::Drawing{"PofoEvolution.King", {kPofoDesign, kPofoDesign}, DrawForm<King>, WholeInputs()},
        engine::Drawing{"PofoEvolution.Angel", {kPofoDesign, kPofoDesign}, DrawForm<Angel>, WholeInputs()},
        engine::Drawing{"PofoEvolution.Knight", {kPofoDesign, kPofoDesign}, DrawForm<Knight>, WholeInputs()},
        engine::Drawing{"PofoEvolution.Wizard", {kPofoDesign, kPofoDesign}, DrawForm<Wizard>, WholeInputs()},
    };
    // An index of -1 gives 0 and 9 gives 3. The size becomes an int before the subtraction so the
    // clamp works on signed values.
    return forms[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(forms.size()) - 1))];
}

}  // namespace pofo::art
