// What the four states do to the body: the evil one darkens and grows horns, the
// radioactive one glows green with hazard spots, the woman wears a bow.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "game/art/ArtKit.h"
#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Canvas;
using engine::Material;
using engine::Paint;
using engine::Path;

namespace {

constexpr Color kToxic = Color::Hex(0x7CFF3A);
constexpr Color kToxicCore = Color::Hex(0xEAFFA0);

// Draws one horn with its root at `base`, growing in the direction `degrees`, measured as in
// OnOutline.
void Horn(Canvas& c, Vec2 base, float degrees, float size) {
    c.Save();
    c.Translate(base);
    // The horn is drawn pointing up, which is -90 degrees, so adding 90 makes that angle no turn
    // at all. The right horn arrives with -48 and turns by 42.
    c.Rotate(degrees + 90.f);
    c.Scale(size, size);
    // Points away from the body along -y, bending outwards at the tip.
    Path horn;
    horn.MoveTo({-22.f, 14.f}).CubicTo({-22.f, -20.f}, {-6.f, -46.f}, {10.f, -62.f});
    horn.CubicTo({12.f, -40.f}, {22.f, -16.f}, {22.f, 14.f}).Close();
    // The stroke straddles the edge and the fill then covers its inner half, leaving a rim about
    // half as wide as the stroke.
    c.Stroke(horn, 14.f, Color::Hex(0x3A0A18));
    c.Fill(horn, Paint::Linear({0.f, 14.f}, {0.f, -62.f}, Color::Hex(0x8E1B3A), Color::Hex(0xF0607A)));
    c.Fill(Path().MoveTo({-12.f, 0.f}).QuadTo({-10.f, -26.f}, {2.f, -44.f}).QuadTo({-4.f, -22.f}, {-4.f, 0.f}).Close(),
           palette::White.WithAlpha(0.35f));
    c.Restore();
}

void HazardBadge(Canvas& c, Vec2 at, float r) {
    c.Fill(Path::Circle(at, r + 4.f), Color::Hex(0x2A2A1A));
    c.Fill(Path::Circle(at, r), Paint::Radial({at.x - r * 0.3f, at.y - r * 0.3f}, r * 1.4f, Color::Hex(0xFFF27A), Color::Hex(0xF2B705)));
    // Three blades and a hub.
    for (int i = 0; i < 3; ++i) {
        // Blades are 60 degrees wide with gaps of 60, centered on -90, 30 and 150, so the first
        // points straight up.
        float a0 = -90.f + i * 120.f - 30.f;
        Path blade;
        // The inner arc runs backwards, so the path goes around the blade instead of crossing
        // itself. Between the hub at 0.2 r and the blades at 0.3 r a yellow ring stays visible.
        blade.ArcTo(at, {r * 0.82f, r * 0.82f}, a0, a0 + 60.f).ArcTo(at, {r * 0.3f, r * 0.3f}, a0 + 60.f, a0).Close();
        c.Fill(blade, Color::Hex(0x2A2A1A));
    }
    c.Fill(Path::Circle(at, r * 0.2f), Color::Hex(0x2A2A1A));
}

void ToxicSpot(Canvas& c, Vec2 at, float r) {
    // The halo ends in the same green at zero alpha, so only its strength changes towards the rim.
    c.Fill(Path::Circle(at, r * 1.5f), Paint::Radial(at, r * 1.5f, kToxic.WithAlpha(0.45f), kToxic.WithAlpha(0.f)));
    c.Fill(Path::Ellipse(at, {r, r * 0.86f}),
           Paint::Radial({at.x - r * 0.2f, at.y - r * 0.25f}, {r, r}, {{0.f, kToxicCore}, {0.5f, kToxic}, {1.f, Color::Hex(0x3CB82A)}}));
    c.Fill(Path::Circle({at.x - r * 0.3f, at.y - r * 0.3f}, r * 0.22f), palette::White.WithAlpha(0.8f));
}

}  // namespace

// Starts from the material's look and tints it for the mood. Gold and black bodies keep their own
// colors, apart from the darkening of gold when evil, but their cheeks still change with the mood.
PofoLook StateLook(const Material& m, Mood mood) {
    PofoLook look = LookOf(m);
    bool plain = !look.gold && !look.black;
    switch (mood) {
        case Mood::Evil:
            if (plain) {
                look.base = Shade(engine::Lerp(look.base, Color::Hex(0x6E1E52), 0.42f), -0.16f);
                // DeriveShades has to follow the change of base, or the other shades would still
                // belong to the old color.
                DeriveShades(look);
            } else if (look.gold) {
                // Gold is darkened by hand, without DeriveShades, so the rest of its look stays as
                // LookOf gave it.
                look.base = Shade(look.base, -0.18f);
                look.dark = Shade(look.dark, -0.25f);
            }
            look.cheek = Color::Hex(0xE0304A, 0.4f);
            break;
        case Mood::Radioactive:
            if (plain) {
                // Always toxic green; the hue only leans it, and illness still dulls it.
                engine::Hsv toxic = engine::ToHsv(Color::Hex(0x62E052));
                // Hue is a turn from 0 to 1. The added 1 keeps a negative lean from leaving a
                // negative remainder: the green's 0.31 with a hue of -1 gives 1.01, which wraps to
                // 0.01.
                toxic.h = std::fmod(toxic.h + m.GetFloat(kPofoHue, 0.f) * 0.3f + 1.f, 1.f);
                // A healthy body keeps 15% of its own color; at a sick level of 1 it keeps half.
                look.base = engine::Lerp(engine::FromHsv(toxic), look.base, 0.15f + 0.35f * look.sick);
                DeriveShades(look);
            }
            look.cheek = Color::Hex(0xD8FF60, 0.55f);
            break;
        case Mood::Woman:
            if (plain) {
                look.base = engine::Lerp(look.base, Color::Hex(0xFF9CD0), 0.12f);
                DeriveShades(look);
            }
            // Takes the old cheek's alpha before replacing its color. An alpha of 0.5 becomes
            // 0.725, while 0.8 would pass 1 and is capped.
            look.cheek = palette::Blush.WithAlpha(std::min(1.f, look.cheek.a * 1.25f + 0.1f));
            break;
        case Mood::Normal: break;
    }
    return look;
}

void DrawMoodBehind(Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look) {
    if (mood == Mood::Radioactive) {
        // A green glow that follows the body: the outline grown in steps, fading out.
        Vec2 mid = shape.center;
        Color glow = kToxic.WithAlpha(look.black ? 0.26f : 0.38f);
        // The two layers are translucent and overlap, so the glow is denser near the body: with
        // 0.38 each, about 0.62 inside the smaller one and 0.38 in the outer band.
        for (float grow : {1.13f, 1.06f}) {
            // Read from right to left: move the center to the origin, grow, move back. Scaling
            // alone would push the outline away from the body's center.
            engine::Affine2 m = engine::Affine2::Translate(mid) * engine::Affine2::Scale(grow, grow) * engine::Affine2::Translate({-mid.x, -mid.y});
            c.Fill(shape.outline.Transformed(m), glow);
        }
    } else if (mood == Mood::Evil) {
        for (float side : {-1.f, 1.f}) {
            // The horns stand at -124 and -56 degrees, 34 to either side of the crown. Each leans
            // 8 more outwards and is rooted 6 units inside the outline, so no gap shows at its
            // foot.
            float deg = -90.f + side * 34.f;
            Horn(c, OnOutline(shape, deg, -6.f), deg + side * 8.f, 0.95f);
        }
    }
}

// Nothing here clips. The brow shade reaches 80 units above the outline, so the caller's clip must
// keep it on the body.
void DrawMoodInside(Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look) {
    if (mood == Mood::Evil) {
        // A brooding shade over the brow.
        Vec2 at = OnOutline(shape, -90.f, -10.f);
        c.Fill(Path::Ellipse(at, {200.f, 90.f}),
               Paint::Radial(at, {200.f, 90.f}, {{0.f, look.dark.WithAlpha(0.5f)}, {0.5f, look.dark.WithAlpha(0.3f)}, {1.f, look.dark.WithAlpha(0.f)}}));
    } else if (mood == Mood::Radioactive) {
        // Angle, depth below the outline and radius. Each depth exceeds 1.5 times the radius, so
        // the halo also stays inside along that ray: 40 against 30 for the first spot.
        for (auto [deg, in, r] : {std::tuple{200.f, 40.f, 20.f}, {-20.f, 46.f, 16.f}, {130.f, 36.f, 14.f}, {60.f, 30.f, 12.f},
                                  {-150.f, 44.f, 11.f}}) {
            ToxicSpot(c, OnOutline(shape, deg, -in), r);
        }
    }
}

void DrawMoodOnTop(Canvas& c, const ShapeArt& shape, Mood mood, const PofoLook& look) {
    switch (mood) {
        case Mood::Radioactive: {
            HazardBadge(c, OnOutline(shape, 38.f, -50.f), 22.f);
            // Glowing motes floating off.
            for (auto [deg, out, r] : {std::tuple{-60.f, 26.f, 6.f}, {-130.f, 34.f, 4.5f}, {-10.f, 22.f, 4.f}, {190.f, 20.f, 5.f}}) {
                // Positive distances put the motes outside the outline, farther out than their
                // glow is wide, so they float free of it.
                Vec2 p = OnOutline(shape, deg, out);
                c.Fill(Path::Circle(p, r * 2.2f), Paint::Radial(p, r * 2.2f, kToxic.WithAlpha(0.6f), kToxic.WithAlpha(0.f)));
                c.Fill(Path::Circle(p, r), kToxicCore);
            }
            break;
        }
        case Mood::Woman: {
            Color ribbon = look.gold ? Color::Hex(0xFF6FA8) : look.black ? Color::Hex(0xC23A7A) : Color::Hex(0xFF5FA2);
            DrawBow(c, OnOutline(shape, -60.f, -10.f), 56.f, 24.f, ribbon);
            break;
        }
        case Mood::Evil:
        case Mood::Normal: break;
    }
}

// The bow is designed at size 56, where the scale is 1; 28 draws it at half size. `at` is the
// middle of the knot, and scaling comes last so that it leaves the position alone.
void DrawBow(Canvas& c, Vec2 at, float size, float degrees, const Color& color) {
    c.Save();
    c.Translate(at);
    c.Rotate(degrees);
    c.Scale(size / 56.f, size / 56.f);
    Color edge = Shade(color, -0.5f);
    Paint fill = Paint::Linear({0.f, -40.f}, {0.f, 40.f}, Shade(color, 0.35f), Shade(color, -0.15f));
    // Tails first, then the two loops and the knot; both sides go down as one path.
    Path tails, loops, creases, dots;
    // `side` mirrors each x, so one set of numbers makes both halves.
    for (float side : {-1.f, 1.f}) {
        tails.MoveTo({side * 6.f, 6.f}).LineTo({side * 30.f, 60.f}).LineTo({side * 16.f, 54.f}).LineTo({side * 8.f, 66.f}).LineTo({-side * 6.f, 12.f}).Close();
        loops.MoveTo({0.f, 0.f}).CubicTo({side * 20.f, -46.f}, {side * 66.f, -44.f}, {side * 58.f, 0.f});
        loops.CubicTo({side * 66.f, 40.f}, {side * 20.f, 44.f}, {0.f, 0.f}).Close();
        creases.MoveTo({side * 14.f, -4.f}).QuadTo({side * 34.f, -8.f}, {side * 44.f, -2.f});
        for (auto [x, y] : {std::pair{34.f, -18.f}, {44.f, 14.f}, {22.f, 12.f}}) dots.Append(Path::Circle({side * x, y}, 4.5f));
    }
    // Tails get both edge and fill before the loops start, so the edge of the loops stays visible
    // where they overlap.
    for (const Path* p : {&tails, &loops}) {
        c.Stroke(*p, 10.f, edge);
        c.Fill(*p, fill);
    }
    c.Stroke(creases, 4.f, edge.WithAlpha(0.5f));
    c.Fill(dots, palette::White.WithAlpha(0.85f));
    // Goes on last to cover the middle, where the loops and tails meet.
    Path knot = Path::RoundedRect({-13.f, -16.f, 26.f, 32.f}, 10.f);
    c.Stroke(knot, 10.f, edge);
    c.Fill(knot, Shade(color, 0.1f));
    c.Fill(Path::Ellipse({-4.f, -7.f}, {5.f, 4.f}), palette::White.WithAlpha(0.6f));
    c.Restore();
}

}  // namespace pofo::art
