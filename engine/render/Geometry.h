#pragma once
// Small value types for the render layer. Canvas space is y-down with the origin at the top
// left, in reference-canvas units (1080 x 1920 for the portrait canvas).
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Vec2 itself comes from engine/core; these are the extras paths and strokes need.
inline Vec2 Normalize(Vec2 v) {
    float l = v.Length();
    return l > 0.f ? Vec2{v.x / l, v.y / l} : Vec2{};
}
// Rotated a quarter turn.
constexpr Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

struct Vec2i {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vec2i&) const = default;
};

struct Vec4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    constexpr bool operator==(const Vec4&) const = default;
};

struct RectF {
    float x = 0.f, y = 0.f, w = 0.f, h = 0.f;

    constexpr float Right() const { return x + w; }
    constexpr float Bottom() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Empty() const { return w <= 0.f || h <= 0.f; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool operator==(const RectF&) const = default;

    RectF Intersect(const RectF& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? RectF{l, t, r - l, b - t} : RectF{l, t, 0.f, 0.f};
    }
    RectF Inflated(float d) const { return {x - d, y - d, w + 2 * d, h + 2 * d}; }
};

struct RectI {
    int x = 0, y = 0, w = 0, h = 0;

    constexpr int Right() const { return x + w; }
    constexpr int Bottom() const { return y + h; }
    constexpr bool Empty() const { return w <= 0 || h <= 0; }
    constexpr bool operator==(const RectI&) const = default;

    RectI Intersect(const RectI& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? RectI{l, t, r - l, b - t} : RectI{l, t, 0, 0};
    }
};

// Row-major 2x3 affine map: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct Affine2 {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, e = 0.f, f = 0.f;

    static Affine2 Translate(Vec2 t) { return {1.f, 0.f, 0.f, 1.f, t.x, t.y}; }
    static Affine2 Scale(float sx, float sy) { return {sx, 0.f, 0.f, sy, 0.f, 0.f}; }
    // Clockwise on screen (y down) for positive degrees.
    static Affine2 Rotate(float degrees) {
        float r = degrees * 3.14159265358979f / 180.f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0.f, 0.f};
    }

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // Mean scale factor; flattening tolerances are divided by it.
    float MeanScale() const { return std::sqrt(std::abs(a * d - b * c)); }

    Affine2 Inverse() const {
        float det = a * d - b * c;
        if (det == 0.f) return {};
        float id = 1.f / det;
        return {d * id, -b * id, -c * id, a * id, (c * f - d * e) * id, (b * e - a * f) * id};
    }

    // (this * o) applies o first, then this.
    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b,     b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d,     a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
};

}  // namespace engine
