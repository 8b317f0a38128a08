/*
 * Places a quad in canvas space by working out its corners relative to the pivot, then takes the
 * bounds from those corners.
 */
#include "engine/render/Quad.h"

#include <algorithm>

namespace engine {

std::array<Vec2, 4> QuadCorners(const Quad& q) {
    Affine2 m = Affine2::Translate(q.position) * Affine2::Rotate(q.rotation) * Affine2::Scale(q.scale.x, q.scale.y);
    // With a centred pivot, a 100 x 50 quad has its top left at (-50, -25) before the transform.
    auto corner = [&](float u, float v) { return m.Apply({(u - q.pivot.x) * q.size.x, (v - q.pivot.y) * q.size.y}); };
    return {corner(0.f, 0.f), corner(1.f, 0.f), corner(1.f, 1.f), corner(0.f, 1.f)};
}

RectF QuadBounds(const Quad& q) {
    auto c = QuadCorners(q);
    float l = c[0].x, r = c[0].x, t = c[0].y, b = c[0].y;
    for (const Vec2& p : c) {
        l = std::min(l, p.x); r = std::max(r, p.x);
        t = std::min(t, p.y); b = std::max(b, p.y);
    }
    RectF box{l, t, r - l, b - t};
    return q.clip ? box.Intersect(*q.clip) : box;
}

}  // namespace engine
