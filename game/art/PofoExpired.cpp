// The expired pet: Pofo gone off like old milk. Faded grey-green, furred with mould, a
// queasy face, a fly, and a red "CADUCADO" stamp across its belly.
#include <algorithm>
#include <cmath>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

// Paints the spoiled pet as one picture, with face and stamp. DrawExpired works out faded colours,
// draws the round body in a slightly squashed canvas, then returns to normal coordinates for the
// eyes, mouth, stamp, fumes, fly and foam. It keeps three versions of the material: the original
// for the outer look, a copy without hologram for the body colours, and one with health at zero
// for the eyes. The helpers paint at a position the caller gives.
constexpr Color kMould = Color::Hex(0x6F8550);
constexpr Color kSpore = Color::Hex(0xE4ECCB);
constexpr Color kStamp = Color::Hex(0xD6283C);

// Stroked capitals in a 20 x 28 box: just the letters of the stamp.
Path Letter(char ch) {
    Path p;
    switch (ch) {
        case 'C': p.ArcTo({11.f, 14.f}, {10.f, 14.f}, 45.f, 315.f); break;
        // The second MoveTo lifts the pen to add the crossbar as its own stroke.
        case 'A': p.MoveTo({0.f, 28.f}).LineTo({10.f, 0.f}).LineTo({20.f, 28.f}).MoveTo({4.f, 18.f}).LineTo({16.f, 18.f}); break;
        case 'D': p.MoveTo({1.f, 0.f}).LineTo({1.f, 28.f}).LineTo({7.f, 28.f}).CubicTo({24.f, 28.f}, {24.f, 0.f}, {7.f, 0.f}).Close(); break;
        case 'U': p.MoveTo({1.f, 0.f}).LineTo({1.f, 17.f}).CubicTo({1.f, 31.f}, {19.f, 31.f}, {19.f, 17.f}).LineTo({19.f, 0.f}); break;
        case 'O': p = Path::Ellipse({10.f, 14.f}, {9.5f, 14.f}); break;
        // A character without a case yields an empty path and leaves a blank, so a new stamp word
        // needs its letters added above.
        default: break;
    }
    return p;
}

void Stamp(Canvas& c, Vec2 at, float degrees) {
    c.Save();
    c.Translate(at);
    c.Rotate(degrees);
    Color ink = kStamp.WithAlpha(0.92f);
    c.Fill(Path::RoundedRect({-130.f, -30.f, 260.f, 60.f}, 10.f), Color::Hex(0xFFF4E8, 0.85f));
    c.Stroke(Path::RoundedRect({-130.f, -30.f, 260.f, 60.f}, 10.f), 6.f, ink);
    c.Stroke(Path::RoundedRect({-121.f, -21.f, 242.f, 42.f}, 6.f), 2.5f, ink);
    const char* word = "CADUCADO";
    // Eight 20 unit letters at a pitch of 28 take 216 units, from -109 to 107, inside the inner
    // frame at -121 to 121. A longer word needs wider frames and a new start.
    float x = -109.f;
    for (const char* ch = word; *ch; ++ch) {
        c.Stroke(Letter(*ch).Transformed(engine::Affine2::Translate({x, -14.f})), 5.f, ink, engine::LineCap::Butt);
        x += 28.f;
    }
    c.Restore();
}

void MouldPatch(Canvas& c, Vec2 at, float r, int seed) {
    c.Shadow(Path::Ellipse(at, {r, r * 0.8f}), kMould.WithAlpha(0.8f), r * 0.25f);
    c.Fill(Path::Ellipse({at.x + r * 0.1f, at.y}, {r * 0.55f, r * 0.45f}), Shade(kMould, -0.3f).WithAlpha(0.7f));
    for (int i = 0; i < 9; ++i) {
        // Nine spores 40 degrees apart close the circle, and seed turns the ring: seed 1 starts at
        // 53 degrees. Distances cycle from 0.35 to 0.67 of r. Without a random source, a patch
        // looks the same on every redraw.
        float a = (seed * 53 + i * 40) * 3.14159265f / 180.f, d = r * (0.35f + 0.08f * (i % 5));
        c.Fill(Path::Circle({at.x + std::cos(a) * d, at.y + std::sin(a) * d * 0.8f}, 2.2f + (i % 3)), kSpore.WithAlpha(0.85f));
    }
}

void Fly(Canvas& c, Vec2 at) {
    c.Stroke(Path().MoveTo({at.x - 70.f, at.y + 30.f}).CubicTo({at.x - 40.f, at.y - 20.f}, {at.x - 20.f, at.y + 40.f}, {at.x - 8.f, at.y + 4.f}),
             3.f, palette::Ink.WithAlpha(0.35f), engine::LineCap::Round);
    // Wings come before the body, which covers their inner ends.
    for (float side : {-1.f, 1.f}) {
        c.Fill(Path::Ellipse({at.x + side * 8.f, at.y - 10.f}, {8.f, 12.f}), Color::Hex(0xEAF6FF, 0.8f));
        c.Stroke(Path::Ellipse({at.x + side * 8.f, at.y - 10.f}, {8.f, 12.f}), 2.f, palette::Ink.WithAlpha(0.5f));
    }
    c.Fill(Path::Ellipse(at, {10.f, 8.f}), palette::Ink);
    c.Fill(Path::Circle({at.x + 8.f, at.y - 2.f}, 4.f), Color::Hex(0xB02040));
}

void DrawExpired(Canvas& c, const Material& m, Vec2) {
    // Colours fade towards sour grey-green; illness still drains them further. The face
    // always sees a very ill pet: heavy lids.
    PofoLook look = LookOf(m);
    Material flat = m;
    flat.DisableKeyword(kHologram);
    PofoLook body = LookOf(flat);
    bool plain = !body.gold && !body.black;
    // A plain skin is half desaturated and moved 55 percent towards grey-green. Gold and black
    // skip the desaturation and move 30 percent, so more of their own colour stays.
    body.base = engine::Lerp(plain ? engine::Desaturate(body.base, 0.5f) : body.base, Color::Hex(0xB3BC98), plain ? 0.55f : 0.3f);
    // Runs after base has changed, so the shades used below match the faded colour.
    DeriveShades(body);
    Material inner = flat;
    inner.SetFloat(kHealthyLevel, 0.f);
    BeginLook(c, look);
    body.cheek = Color::Hex(0x9DB070, 0.5f);
    const ShapeArt& shape = ShapeOf(Form::Circle);
    // Sagging a little: wider and lower.
    c.Save();
    // Squashes about (256, 462), so the feet line stays put: a point 400 units above it rises only
    // 376, and one 200 units to the side moves out to 212.
    c.Translate({256.f, 462.f});
    c.Scale(1.06f, 0.94f);
    c.Translate({-256.f, -462.f});
    GroundShadow(c, {256.f, 466.f}, {180.f, 20.f}, look.hologram ? 0.f : 0.35f);
    // A puddle where it has started to run.
    c.Fill(Path::Ellipse({300.f, 466.f}, {150.f, 16.f}), Color::Hex(0xC9D3AE, 0.9f));
    c.Stroke(Path::Ellipse({300.f, 466.f}, {150.f, 16.f}), 4.f, Shade(body.outline, 0.2f));
    c.Fill(shape.outline, Paint::Radial({205.f, 185.f}, {350.f, 340.f}, {{0.f, body.light}, {0.42f, body.base}, {1.f, body.dark}}));
    c.PushClip(shape.outline);
    c.Shadow(Path::Ellipse({256.f, 520.f}, {250.f, 120.f}), body.dark.WithAlpha(0.6f), 30.f);
    for (auto [x, y, r, seed] : {std::tuple{130.f, 220.f, 34.f, 1}, {390.f, 270.f, 28.f, 2}, {160.f, 410.f, 40.f, 3},
                                 {300.f, 130.f, 24.f, 4}, {410.f, 400.f, 26.f, 5}}) {
        MouldPatch(c, {x, y}, r, seed);
    }
    DrawCheeks(c, shape.face, body.cheek);
    DrawDirt(c, shape, std::clamp(m.GetFloat(kDirtyLevel, 0.f), 0.f, 1.f));
    // Ends the clip for mould, cheeks and dirt, so that the outline keeps its outer half.
    c.PopClip();
    c.Stroke(shape.outline, 11.f, body.outline);
    Gloss(c, shape.gloss, shape.glossRadii * 0.8f, shape.glossAngle, 0.35f);
    c.Restore();

    // Drawn after Restore, so the eyes keep their normal place and proportions on the sagging
    // body.
    DrawFaceEyes(c, inner, shape.face, Mood::Normal, false);
    // A queasy, wobbly mouth.
    Path wobble;
    wobble.MoveTo({222.f, 340.f});
    // Four arcs of 17 units run from x = 222 to 290. Controls alternate between y = 328 and 350,
    // so the line swings between about 334 and 345.
    for (int i = 0; i < 4; ++i) wobble.QuadTo({230.f + i * 17.f, i % 2 ? 350.f : 328.f}, {239.f + i * 17.f, 340.f});
    c.Stroke(wobble, 9.f, look.black ? Color::Hex(0xE8E0FF) : palette::Ink);
    Stamp(c, {258.f, 408.f}, -10.f);
    // Stink lines and a fly.
    for (float x : {180.f, 256.f, 332.f}) {
        Path s;
        s.MoveTo({x, 66.f}).CubicTo({x - 16.f, 50.f}, {x + 16.f, 36.f}, {x, 20.f});
        c.Stroke(s, 7.f, Color::Hex(0x8FB36A, 0.75f));
    }
    Fly(c, {430.f, 110.f});
    // Foam is last and covers the stamp and face where they meet. It uses the unsquashed outline,
    // because the canvas has been restored.
    DrawFoam(c, shape, std::clamp(m.GetFloat(kSoapLevel, 0.f), 0.f, 1.f));
    EndLook(c, look);
}

}  // namespace

const engine::Drawing& PofoExpiredBody() {
    static const engine::Drawing d{"PofoExpired", {kPofoDesign, kPofoDesign}, DrawExpired, WholeInputs()};
    return d;
}

}  // namespace pofo::art
