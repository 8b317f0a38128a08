/*
 * Draws the barber game's pictures as vector shapes: the shop, the chair, the razor and two
 * customers' heads with their features and hair. The static functions paint onto a canvas, and the
 * public accessors wrap them in drawings that are built once and handed out by reference. Head,
 * brows, eyes, mouth and hair share one square design box, so they line up when stacked at the
 * same size. The hair has a second job: the scene renders it to pixels and turns its opaque parts
 * into the guide for shaving, so reshaping it changes the play as well as the look.
 */
#include "game/minigames/games/barber/BarberArt.h"

#include <cmath>

#include "game/art/ArtKit.h"
#include "game/minigames/framework/MinigameArt.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

const std::vector<engine::DrawingInput> kNoInputs;
// Face parts are written as fractions of this side. A new layer has to use the same box or it will
// shift against the others.
constexpr float D = 400.f;  // the face design box

void Shop(Canvas& c, const Material&, Vec2 area) {
    FillDownward(c, area, {{0.f, Color::Hex(0xBFE8E0)}, {1.f, Color::Hex(0x8FD1C6)}});
    // Wall stripes are 40 wide with gaps of 50. They end at 70% of the height, just above the
    // floor, which starts at 72%.
    for (float x = 0.f; x < area.x; x += 90.f) c.Fill(Path::Rect({x, 0.f, 40.f, area.y * 0.7f}), palette::White.WithAlpha(0.22f));
    // The mirror behind the chair.
    Path mirror = Path::RoundedRect({area.x * 0.12f, area.y * 0.16f, area.x * 0.76f, area.y * 0.5f}, 60.f);
    c.Shadow(mirror, Color{0.f, 0.f, 0.f, 0.3f}, 20.f, {0.f, 10.f});
    c.Fill(mirror, Color::Hex(0xC98A55));
    // The glass is inset by 26 on each side, hence 52 off both width and height, which leaves the
    // frame showing as an even border.
    Path glass = Path::RoundedRect({area.x * 0.12f + 26.f, area.y * 0.16f + 26.f, area.x * 0.76f - 52.f, area.y * 0.5f - 52.f}, 40.f);
    c.Fill(glass, Paint::Linear({0.f, area.y * 0.16f}, {area.x, area.y * 0.66f}, Color::Hex(0xE8F6FF), Color::Hex(0xA8D4EE)));
    c.Stroke(Path().MoveTo({area.x * 0.2f, area.y * 0.5f}).LineTo({area.x * 0.4f, area.y * 0.22f}), 30.f, palette::White.WithAlpha(0.35f));
    c.Stroke(Path().MoveTo({area.x * 0.28f, area.y * 0.56f}).LineTo({area.x * 0.46f, area.y * 0.3f}), 14.f, palette::White.WithAlpha(0.3f));
    // Barber poles at both sides.
    for (float x : {area.x * 0.05f, area.x * 0.95f}) {
        const float top = area.y * 0.2f, h = area.y * 0.4f, w = 46.f;
        // The slanted stripes are drawn wider than the pole, and this clip trims them to its
        // rounded shape.
        c.PushClip(Path::RoundedRect({x - w * 0.5f, top, w, h}, w * 0.5f));
        c.Fill(Path::Rect({x - w, top, 2 * w, h}), palette::White);
        // Starting one stripe above the top keeps the upper end covered despite the slant. The
        // colour test is y / 60 modulo 2: y = 120 gives 0 and red, y = 180 gives 1 and blue, so
        // neighbours alternate.
        for (float y = top - 60.f; y < top + h; y += 60.f)
            c.Fill(Path::Polygon({{x - w, y}, {x + w, y - 40.f}, {x + w, y - 15.f}, {x - w, y + 25.f}}), Color::Hex(y / 60.f - std::floor(y / 120.f) * 2.f < 1.f ? 0xFF4A4A : 0x4A6BFF));
        // The clip has to go before the caps are drawn, since they are 1.4 times as wide as the
        // pole and would lose their sides.
        c.PopClip();
        c.Fill(Path::RoundedRect({x - w * 0.7f, top - 24.f, w * 1.4f, 30.f}, 12.f), Color::Hex(0xDADDE8));
        c.Fill(Path::RoundedRect({x - w * 0.7f, top + h - 6.f, w * 1.4f, 30.f}, 12.f), Color::Hex(0xDADDE8));
    }
    // Chequered floor.
    const float floorY = area.y * 0.72f;
    c.Fill(Path::Rect({0.f, floorY, area.x, area.y - floorY}), Color::Hex(0xF4EFE6));
    // r counts rows. Odd rows start 80 to the right, and dark tiles come every 160, which yields
    // the chequer over the light base.
    for (float y = floorY, r = 0; y < area.y; y += 80.f, ++r)
        for (float x = (int(r) % 2) * 80.f; x < area.x; x += 160.f) c.Fill(Path::Rect({x, y, 80.f, 80.f}), Color::Hex(0x3A2A5C, 0.85f));
}

// Parts are painted back to front: the seat starts at 50% of the height and covers the lower end
// of the backrest, which reaches 55%.
void Chair(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x, h = area.y;
    Path back = Path::RoundedRect({w * 0.1f, 0.f, w * 0.8f, h * 0.55f}, w * 0.12f);
    c.Shadow(back, Color{0.f, 0.f, 0.f, 0.35f}, 16.f, {0.f, 10.f});
    c.Fill(back, Paint::Linear({0.f, 0.f}, {0.f, h * 0.55f}, Color::Hex(0xE84A5F), Color::Hex(0xB02A40)));
    c.Fill(Path::RoundedRect({0.f, h * 0.5f, w, h * 0.2f}, w * 0.08f), Paint::Linear({0.f, h * 0.5f}, {0.f, h * 0.7f}, Color::Hex(0xE84A5F), Color::Hex(0x9A2234)));
    c.Fill(Path::RoundedRect({w * 0.44f, h * 0.7f, w * 0.12f, h * 0.22f}, 10.f), Color::Hex(0xB8BED6));
    c.Fill(Path::Ellipse({w * 0.5f, h * 0.95f}, {w * 0.3f, h * 0.05f}), Color::Hex(0x8A90A8));
}

// Shared by both customers, who differ here in skin and cheek colours alone. The ears go first:
// their centres lie on the head's side edges, so the head hides their inner halves.
void Head(Canvas& c, Color skin, Color cheeks) {
    const Vec2 p{D * 0.5f, D * 0.52f};
    Path ears = Path::Ellipse({p.x - D * 0.4f, p.y}, {D * 0.07f, D * 0.1f}).Append(Path::Ellipse({p.x + D * 0.4f, p.y}, {D * 0.07f, D * 0.1f}));
    c.Fill(ears, Shade(skin, -0.1f));
    Path head = Path::Ellipse(p, {D * 0.4f, D * 0.45f});
    c.Shadow(head, Color{0.f, 0.f, 0.f, 0.3f}, 14.f, {0.f, 8.f});
    c.Fill(head, Paint::Radial({p.x - D * 0.1f, p.y - D * 0.15f}, D * 0.6f, Shade(skin, 0.2f), skin));
    c.Stroke(head, 6.f, Shade(skin, -0.4f));
    c.Fill(Path::Ellipse({p.x - D * 0.22f, p.y + D * 0.05f}, {D * 0.06f, D * 0.035f}), cheeks.WithAlpha(0.5f));
    c.Fill(Path::Ellipse({p.x + D * 0.22f, p.y + D * 0.05f}, {D * 0.06f, D * 0.035f}), cheeks.WithAlpha(0.5f));
    c.Fill(Path::Ellipse({p.x, p.y + D * 0.02f}, {D * 0.06f, D * 0.08f}), Shade(skin, -0.15f));
    Gloss(c, {p.x - D * 0.15f, p.y - D * 0.3f}, {D * 0.12f, D * 0.05f}, -20.f, 0.4f);
}
void FenkoHead(Canvas& c, const Material&, Vec2) { Head(c, Color::Hex(0xF2B98A), Color::Hex(0xFF7A8A)); }
void QuimoHead(Canvas& c, const Material&, Vec2) { Head(c, Color::Hex(0xB8A4F0), Color::Hex(0xFF7AD6)); }

// The sign s mirrors the pair, so both brows tilt by the same amount in opposite directions.
// Variant 0 is level, 1 tilts by 10 degrees and 2 by 12 the other way.
void Brows(Canvas& c, int v) {
    const float y = D * 0.3f;
    for (float s : {-1.f, 1.f}) {
        const float x = D * 0.5f + s * D * 0.14f;
        const float tilt = v == 0 ? 0.f : v == 1 ? -s * 10.f : s * 12.f;
        c.Save();
        // Moving the origin to the brow before rotating turns it about its own centre. Save and
        // Restore keep that transform from reaching the second brow or later shapes.
        c.Translate({x, y});
        c.Rotate(tilt);
        c.Fill(Path::RoundedRect({-D * 0.08f, -D * 0.02f, D * 0.16f, D * 0.04f}, D * 0.02f), Color::Hex(0x3A2418));
        c.Restore();
    }
}
// Variant 0 looks straight ahead, 1 moves the pupils apart and 2 replaces the whole eye with a
// lash line.
void Eyes(Canvas& c, int v) {
    for (float s : {-1.f, 1.f}) {
        const Vec2 e{D * 0.5f + s * D * 0.14f, D * 0.4f};
        if (v == 2) {
            c.Stroke(Path().ArcTo(e, {D * 0.05f, D * 0.04f}, 200.f, 340.f), 7.f, palette::Ink);
            continue;
        }
        c.Fill(Path::Ellipse(e, {D * 0.055f, D * 0.065f}), palette::White);
        c.Stroke(Path::Ellipse(e, {D * 0.055f, D * 0.065f}), 4.f, palette::Ink);
        // With D = 400 the pupils move 6 units outwards, left for the left eye and right for the
        // right one.
        const float look = v == 1 ? s * D * 0.015f : 0.f;
        c.Fill(Path::Circle({e.x + look, e.y + D * 0.01f}, D * 0.03f), palette::Ink);
        c.Fill(Path::Circle({e.x + look - D * 0.01f, e.y - D * 0.005f}, D * 0.01f), palette::White);
    }
}
// Variant 0 is a curved line, 1 an open mouth, and any other value a slightly lopsided line.
void Mouth(Canvas& c, int v) {
    const Vec2 m{D * 0.5f, D * 0.7f};
    if (v == 0) c.Stroke(Path().ArcTo({m.x, m.y - D * 0.04f}, {D * 0.1f, D * 0.07f}, 20.f, 160.f), 7.f, palette::Ink);
    else if (v == 1) {
        Path open = Path::Ellipse(m, {D * 0.07f, D * 0.05f});
        c.Fill(open, Color::Hex(0x7A1F2E));
        c.Stroke(open, 5.f, palette::Ink);
    } else {
        c.Stroke(Path().MoveTo({m.x - D * 0.08f, m.y}).QuadTo({m.x, m.y - D * 0.03f}, {m.x + D * 0.08f, m.y + D * 0.01f}), 7.f, palette::Ink);
    }
}

// A drawing takes a plain function with no room for a variant number, so this makes three thin
// wrappers per feature, such as BrowsV0 to BrowsV2. A fourth variant needs a wrapper here, an
// entry in the accessor's table, a new modulus there and a higher kBarberVariants.
#define POFO_VARIANT(name, fn)                                       \
    void name##0(Canvas& c, const Material&, Vec2) { fn(c, 0); }     \
    void name##1(Canvas& c, const Material&, Vec2) { fn(c, 1); }     \
    void name##2(Canvas& c, const Material&, Vec2) { fn(c, 2); }
POFO_VARIANT(BrowsV, Brows)
POFO_VARIANT(EyesV, Eyes)
POFO_VARIANT(MouthV, Mouth)

// Fenko: a full beard along the jaw and a thick moustache.
void FenkoHair(Canvas& c, const Material&, Vec2) {
    const Color hair = Color::Hex(0x4A2C1A);
    // The outline runs down the outer jaw from left to right and returns along an inner curve. At
    // the chin the band goes from 0.82 to 0.96 of the box, clear of the mouth, whose open form
    // ends at 0.75.
    Path beard = Path().MoveTo({D * 0.13f, D * 0.5f}).QuadTo({D * 0.15f, D * 0.92f}, {D * 0.5f, D * 0.96f})
                     .QuadTo({D * 0.85f, D * 0.92f}, {D * 0.87f, D * 0.5f}).LineTo({D * 0.76f, D * 0.55f})
                     .QuadTo({D * 0.72f, D * 0.8f}, {D * 0.5f, D * 0.82f}).QuadTo({D * 0.28f, D * 0.8f}, {D * 0.24f, D * 0.55f}).Close();
    c.Fill(beard, hair);
    // The two halves overlap between 0.48 and 0.52, so no gap shows in the middle.
    c.Fill(Path::Ellipse({D * 0.42f, D * 0.62f}, {D * 0.1f, D * 0.035f}).Append(Path::Ellipse({D * 0.58f, D * 0.62f}, {D * 0.1f, D * 0.035f})), hair);
}

// Quimo: a curled handlebar moustache, sideburns and a goatee.
void QuimoHair(Canvas& c, const Material&, Vec2) {
    const Color hair = Color::Hex(0x2E1E48);
    // Each pass draws one sideburn and one half of the moustache, and both halves start from the
    // same centre point so that they join.
    for (float s : {-1.f, 1.f}) {
        c.Fill(Path::RoundedRect({D * 0.5f + s * D * 0.33f - D * 0.04f, D * 0.3f, D * 0.08f, D * 0.3f}, D * 0.03f), hair);
        c.Stroke(Path().MoveTo({D * 0.5f, D * 0.61f}).QuadTo({D * 0.5f + s * D * 0.16f, D * 0.56f}, {D * 0.5f + s * D * 0.2f, D * 0.5f}), D * 0.045f, hair);
    }
    c.Fill(Path::Ellipse({D * 0.5f, D * 0.86f}, {D * 0.07f, D * 0.07f}), hair);
}

void Razor(Canvas& c, const Material&, Vec2 area) {
    const float w = area.x, h = area.y;
    // The blade's edge is the top of the picture: where it cuts.
    Path blade = Path::RoundedRect({w * 0.1f, 0.f, w * 0.8f, h * 0.3f}, w * 0.05f);
    c.Shadow(blade, Color{0.f, 0.f, 0.f, 0.3f}, 10.f, {0.f, 6.f});
    c.Fill(blade, Paint::Linear({0.f, 0.f}, {0.f, h * 0.3f}, Color::Hex(0xF4F6FF), Color::Hex(0xA8AEC6)));
    c.Fill(Path::Rect({w * 0.1f, 0.f, w * 0.8f, h * 0.05f}), palette::White);
    Path handle = Path::RoundedRect({w * 0.38f, h * 0.3f, w * 0.24f, h * 0.7f}, w * 0.1f);
    c.Fill(handle, Paint::Linear({w * 0.38f, 0.f}, {w * 0.62f, 0.f}, Color::Hex(0xFF7A45), Color::Hex(0xC24A1E)));
    Gloss(c, {w * 0.46f, h * 0.5f}, {w * 0.03f, h * 0.12f}, 0.f, 0.5f);
}

}  // namespace

POFO_MINIGAME_DRAWING(BarberShop, "barber/shop", 0.f, 0.f, Shop)
POFO_MINIGAME_DRAWING(BarberChair, "barber/chair", 400.f, 400.f, Chair)
const engine::Drawing& BarberHead(int character) {
    // Function statics are built on the first call and live until the program ends, so callers may
    // keep the reference. Any character other than 1 gets Fenko.
    static const engine::Drawing fenko{"barber/head-fenko", {D, D}, FenkoHead, kNoInputs};
    static const engine::Drawing quimo{"barber/head-quimo", {D, D}, QuimoHead, kNoInputs};
    return character == 1 ? quimo : fenko;
}
const engine::Drawing& BarberBrows(int v) {
    static const engine::Drawing d[] = {{"barber/brows0", {D, D}, BrowsV0, kNoInputs}, {"barber/brows1", {D, D}, BrowsV1, kNoInputs},
                                        {"barber/brows2", {D, D}, BrowsV2, kNoInputs}};
    // The double modulo wraps any number into 0 to 2, negatives included: 4 gives 1, and -1 gives
    // (-1 + 3) % 3 = 2. The eyes and mouth do the same.
    return d[(v % 3 + 3) % 3];
}
const engine::Drawing& BarberEyes(int v) {
    static const engine::Drawing d[] = {{"barber/eyes0", {D, D}, EyesV0, kNoInputs}, {"barber/eyes1", {D, D}, EyesV1, kNoInputs},
                                        {"barber/eyes2", {D, D}, EyesV2, kNoInputs}};
    return d[(v % 3 + 3) % 3];
}
const engine::Drawing& BarberMouth(int v) {
    static const engine::Drawing d[] = {{"barber/mouth0", {D, D}, MouthV0, kNoInputs}, {"barber/mouth1", {D, D}, MouthV1, kNoInputs},
                                        {"barber/mouth2", {D, D}, MouthV2, kNoInputs}};
    return d[(v % 3 + 3) % 3];
}
const engine::Drawing& BarberHair(int character) {
    static const engine::Drawing fenko{"barber/hair-fenko", {D, D}, FenkoHair, kNoInputs};
    static const engine::Drawing quimo{"barber/hair-quimo", {D, D}, QuimoHair, kNoInputs};
    return character == 1 ? quimo : fenko;
}
// The 120 by 200 box has the proportions of the rectangle the scene gives the razor, so the
// picture is not stretched.
POFO_MINIGAME_DRAWING(BarberRazor, "barber/razor", 120.f, 200.f, Razor)

}  // namespace pofo::art
