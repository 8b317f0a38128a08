/*
 * Builds paths and paints the shared highlights and shadows for the game's drawings. The path
 * functions return shapes, while the others paint straight onto the canvas they are given, in the
 * order of their calls.
 */
#include "game/art/ArtKit.h"

#include <algorithm>

namespace pofo::art {

using engine::Paint;
using engine::Path;

Path RoundedPolygon(const std::vector<Vec2>& pts, float cut) {
    Path p;
    std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        float toPrev = (prev - cur).Length(), toNext = (next - cur).Length();
        // The cut is held to half an edge so neighbouring corners cannot cross: cut 8 on an edge
        // of 10 becomes 5. The small floor avoids dividing by zero when points coincide.
        Vec2 a = engine::Lerp(cur, prev, std::min(cut, toPrev * 0.5f) / std::max(toPrev, 1e-4f));
        Vec2 b = engine::Lerp(cur, next, std::min(cut, toNext * 0.5f) / std::max(toNext, 1e-4f));
        if (i == 0) p.MoveTo(a);
        else p.LineTo(a);
        p.QuadTo(cur, b);
    }
    p.Close();
    return p;
}

Path Sparkle(Vec2 c, float r) {
    // Control points close to the centre pull the sides inwards; radius 10 puts them 1.8 away on
    // each axis.
    float k = r * 0.18f;
    Path p;
    p.MoveTo({c.x, c.y - r});
    p.QuadTo({c.x + k, c.y - k}, {c.x + r, c.y});
    p.QuadTo({c.x + k, c.y + k}, {c.x, c.y + r});
    p.QuadTo({c.x - k, c.y + k}, {c.x - r, c.y});
    p.QuadTo({c.x - k, c.y - k}, {c.x, c.y - r});
    p.Close();
    return p;
}

void Gloss(engine::Canvas& canvas, Vec2 center, Vec2 radii, float rotationDegrees, float opacity) {
    canvas.Save();
    canvas.Translate(center);
    canvas.Rotate(rotationDegrees);
    canvas.Fill(Path::Ellipse({0.f, 0.f}, radii),
                Paint::Radial({0.f, 0.f}, radii,
                              {{0.f, palette::White.WithAlpha(opacity)}, {0.6f, palette::White.WithAlpha(opacity * 0.85f)},
                               {1.f, palette::White.WithAlpha(0.f)}}));
    canvas.Restore();
}

void GroundShadow(engine::Canvas& canvas, Vec2 center, Vec2 radii, float opacity) {
    canvas.Shadow(Path::Ellipse(center, radii), Color{0.16f, 0.1f, 0.25f, opacity}, radii.y * 0.35f);
}

void IconShape(engine::Canvas& canvas, const Path& shape, float top, float bottom, const IconLook& look) {
    if (look.shadowOpacity > 0.f) {
        canvas.Shadow(shape, Color{0.12f, 0.08f, 0.2f, look.shadowOpacity}, 3.f, {0.f, 5.f});
    }
    // The fill covers the inner half of the stroke, so width 6 is stroked as 12 to show 6 outside
    // the shape.
    canvas.Stroke(shape, look.outlineWidth * 2.f, look.outline);
    canvas.Fill(shape, Paint::Linear({0.f, top}, {0.f, bottom}, look.top, look.bottom));
}

}  // namespace pofo::art
