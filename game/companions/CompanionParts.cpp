/*
 * Draws the pieces that the species have in common: outlined parts, shaded fills, four stepping
 * legs and a face. Legs takes its colours and outlines from the small helpers, while Face paints
 * its features directly. Nothing is kept between calls, so the result depends on the arguments and
 * on the order of drawing, since later shapes cover earlier ones.
 */
#include "game/companions/CompanionParts.h"

#include <cmath>

namespace pofo::art {

using engine::Canvas;
using engine::Paint;
using engine::Path;

Color OutlineOf(Color c) { return engine::Lerp(Shade(c, -0.55f), palette::Ink, 0.35f); }

void Part(Canvas& c, const Path& path, const Paint& fill, Color outline, float width) {
    // A stroke is centred on the path, so it is drawn twice as wide and the fill covers its inner
    // half: a width of 6 strokes 12 and shows 6.
    c.Stroke(path, width * 2.f, outline);
    c.Fill(path, fill);
}

Paint Shaded(Color col, float top, float bottom) {
    return Paint::Linear({0, top}, {0, bottom}, {{0.f, Shade(col, 0.22f)}, {0.55f, col}, {1.f, Shade(col, -0.12f)}});
}

void Legs(Canvas& c, const PetLook& look, float y, float length, float width, Color paw) {
    // A walk from 0 to 1 is one full sine turn, so both ends match. At 0.25 the swing is 7: the
    // first and last legs go right, the middle two left.
    const float swing = std::sin(look.walk * 6.2831853f) * 7.f;
    const float xs[4] = {78, 104, 146, 170};
    const float offsets[4] = {swing, -swing, -swing, swing};
    const Color outline = OutlineOf(look.body);
    for (int i = 0; i < 4; ++i) {
        // The far legs (odd) are a shade darker, behind the body.
        const Color col = i % 2 ? Shade(look.body, -0.12f) : look.body;
        const float x = xs[i] + offsets[i];
        Path leg = Path::RoundedRect({x - width / 2, y, width, length}, width / 2);
        Part(c, leg, Shaded(col, y, y + length), outline, 4.f);
        c.Fill(Path::Ellipse({x + 2, y + length - 6}, {width / 2 + 2, 7}), paw);
        c.Stroke(Path::Ellipse({x + 2, y + length - 6}, {width / 2 + 2, 7}), 3.f, outline);
    }
}

void Face(Canvas& c, Vec2 h, float s, Color muzzle, bool whites) {
    auto at = [&](float x, float y) { return Vec2{h.x + x * s, h.y + y * s}; };
    // Blush first, under the eyes.
    for (Vec2 b : {at(-30, 24), at(44, 22)}) c.Fill(Path::Ellipse(b, {11 * s, 7 * s}), palette::Blush.WithAlpha(0.45f));
    c.Fill(Path::Ellipse(at(12, 26), {25 * s, 17 * s}), muzzle);
    // The eyes lie at -12 and 28, centred 8 to the right of `h`, which turns the face to the
    // right.
    for (Vec2 e : {at(-12, 2), at(28, 2)}) {
        if (whites) c.Fill(Path::Ellipse(e, {13 * s, 16 * s}), palette::White);
        c.Fill(Path::Ellipse(e, {9 * s, 12 * s}), palette::Ink);
        c.Fill(Path::Circle({e.x - 3 * s, e.y - 5 * s}, 3.6f * s), palette::White);
        c.Fill(Path::Circle({e.x + 3 * s, e.y + 4 * s}, 1.6f * s), palette::White.WithAlpha(0.8f));
    }
    Path nose = RoundedPolygon({at(4, 15), at(20, 15), at(12, 24)}, 3 * s);
    c.Fill(nose, Color::Hex(0xE0557A));
    Path mouth;
    mouth.MoveTo(at(2, 28));
    mouth.QuadTo(at(7, 34), at(12, 27));
    mouth.QuadTo(at(17, 34), at(22, 28));
    c.Stroke(mouth, 3.2f * s, palette::Ink);
}

}  // namespace pofo::art
