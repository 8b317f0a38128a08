// Skibidi mode: Pofo's round head rising out of a comic porcelain potty. The head is the round
// body sunk into the bowl, so the round eyes and mouth stack on it unchanged.
#include <algorithm>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr Color kPorcelain = Color::Hex(0xFBFDFF);
constexpr Color kPorcelainShade = Color::Hex(0xC9D6E6);
constexpr Color kPorcelainEdge = Color::Hex(0x4A5878);
constexpr Color kSeat = Color::Hex(0x9FDCF5);  // a pastel seat on white porcelain
constexpr float kRimY = 410.f;

void Porcelain(Canvas& c, const Path& p, Vec2 from, Vec2 to, float edge = 9.f) {
    c.Stroke(p, edge * 2.f, kPorcelainEdge);
    c.Fill(p, Paint::Linear(from, to, kPorcelain, kPorcelainShade));
}

void DrawSkibidi(Canvas& c, const Material& m, Vec2) {
    PofoLook look = LookOf(m);
    BeginLook(c, look);
    GroundShadow(c, {256.f, 498.f}, {160.f, 9.f}, look.hologram ? 0.f : 0.4f);
    // The tank stands behind the head, the lid propped up against it.
    Path tank = Path::RoundedRect({118.f, 24.f, 276.f, 150.f}, 30.f);
    Porcelain(c, tank, {0.f, 24.f}, {0.f, 174.f});
    Path tankLid = Path::RoundedRect({104.f, 14.f, 304.f, 34.f}, 16.f);
    Porcelain(c, tankLid, {0.f, 14.f}, {0.f, 48.f}, 7.f);
    Path handle = Path::RoundedRect({84.f, 76.f, 50.f, 16.f}, 8.f);
    Porcelain(c, handle, {0.f, 76.f}, {0.f, 92.f}, 5.f);
    Path lid = Path::Ellipse({256.f, 200.f}, {176.f, 170.f});
    c.Stroke(lid, 18.f, Shade(kSeat, -0.55f));
    c.Fill(lid, Paint::Linear({0.f, 30.f}, {0.f, 370.f}, Shade(kSeat, 0.35f), kSeat));
    // Back half of the seat and the water.
    Path seat = Path::Ellipse({256.f, kRimY}, {214.f, 50.f});
    c.Stroke(seat, 16.f, Shade(kSeat, -0.55f));
    c.Fill(seat, Paint::Linear({0.f, kRimY - 50.f}, {0.f, kRimY + 50.f}, Shade(kSeat, 0.35f), kSeat));
    c.Fill(Path::Ellipse({256.f, kRimY + 2.f}, {176.f, 32.f}), Paint::Linear({0.f, kRimY - 30.f}, {0.f, kRimY + 30.f}, Color::Hex(0x7FA8D8), Color::Hex(0xBFE2FF)));

    // The head, shaded like the body.
    Path head = PofoBodyPath();
    c.PushClip(Path::Rect({0.f, 0.f, 512.f, kRimY + 4.f}));
    c.Fill(head, Paint::Radial({205.f, 185.f}, {350.f, 340.f}, {{0.f, look.light}, {0.42f, look.base}, {1.f, look.dark}}));
    c.PushClip(head);
    c.Shadow(Path::Ellipse({256.f, kRimY + 20.f}, {200.f, 70.f}), look.dark.WithAlpha(0.6f), 24.f);
    DrawCheeks(c, ShapeOf(Form::Circle).face, look.cheek);
    DrawDirt(c, ShapeOf(Form::Circle), std::clamp(m.GetFloat(kDirtyLevel, 0.f), 0.f, 1.f));
    c.PopClip();
    c.Stroke(head, 11.f, look.outline);
    c.PopClip();
    Gloss(c, {176.f, 158.f}, {54.f, 30.f}, -38.f, look.black ? 0.35f : 0.85f);
    c.Fill(Path::Circle({236.f, 118.f}, 10.f), palette::White.WithAlpha(look.black ? 0.35f : 0.8f));

    // The bowl, then the front half of the seat over it, and the foot.
    Path bowl;
    bowl.MoveTo({62.f, kRimY + 6.f}).CubicTo({70.f, 474.f}, {150.f, 486.f}, {200.f, 486.f});
    bowl.LineTo({312.f, 486.f}).CubicTo({362.f, 486.f}, {442.f, 474.f}, {450.f, kRimY + 6.f}).Close();
    Porcelain(c, bowl, {0.f, kRimY}, {0.f, 486.f}, 7.f);
    Path front;
    front.ArcTo({256.f, kRimY}, {214.f, 50.f}, 0.f, 180.f).ArcTo({256.f, kRimY}, {176.f, 32.f}, 180.f, 0.f).Close();
    c.Stroke(front, 14.f, Shade(kSeat, -0.55f));
    c.Fill(front, Paint::Linear({0.f, kRimY}, {0.f, kRimY + 50.f}, Shade(kSeat, 0.3f), Shade(kSeat, -0.1f)));
    Path foot = Path::RoundedRect({190.f, 480.f, 132.f, 16.f}, 8.f);
    Porcelain(c, foot, {0.f, 480.f}, {0.f, 496.f}, 6.f);
    // Shine on the porcelain and the seat.
    c.Stroke(Path().ArcTo({256.f, kRimY}, {198.f, 40.f}, 150.f, 118.f), 6.f, palette::White.WithAlpha(0.85f));
    c.Fill(Path::Ellipse({140.f, 60.f}, {10.f, 24.f}), palette::White.WithAlpha(0.8f));
    c.Fill(Path::Ellipse({112.f, 456.f}, {8.f, 12.f}), palette::White.WithAlpha(0.7f));
    if (look.gold) c.Fill(Sparkle({372.f, 160.f}, 20.f), palette::White.WithAlpha(0.95f));
    DrawFoam(c, ShapeOf(Form::Circle), std::clamp(m.GetFloat(kSoapLevel, 0.f), 0.f, 1.f));
    EndLook(c, look);
}

}  // namespace

const engine::Drawing& PofoSkibidiBody() {
    static const engine::Drawing d{"PofoSkibidiBody", {kPofoDesign, kPofoDesign}, DrawSkibidi, BodyInputs()};
    return d;
}

}  // namespace pofo::art
