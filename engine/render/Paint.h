#pragma once
// What fills a shape: a solid colour or a linear/radial gradient. Gradient geometry is in the
// drawing's own units (the canvas transform applies to it as it does to paths).
#include <array>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class Hash64;

struct GradientStop {
    float offset = 0.f;  // 0..1 along the gradient
    Color color;
};

// Premultiplied colour, as the canvas composites.
struct Premul {
    float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
};

class Paint {
public:
    Paint() = default;
    Paint(Color c) : Paint(Solid(c)) {}  // NOLINT: a colour is the common paint

    static Paint Solid(Color c);
    static Paint Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops);
    static Paint Linear(Vec2 from, Vec2 to, Color a, Color b) { return Linear(from, to, {{0.f, a}, {1.f, b}}); }
    // Elliptical when the radii differ; offset 0 at the centre, 1 on the ellipse.
    static Paint Radial(Vec2 center, Vec2 radii, std::vector<GradientStop> stops);
    static Paint Radial(Vec2 center, float radius, Color inner, Color outer) {
        return Radial(center, {radius, radius}, {{0.f, inner}, {1.f, outer}});
    }

    bool IsSolid() const { return kind_ == Kind::Solid; }
    Premul SolidColor() const { return solid_; }
    // Colour at a point in drawing units.
    Premul Sample(Vec2 p) const;
    // Colours of `count` pixels from (x, y) rightwards, sampled at pixel centres mapped into
    // drawing units by `pixelToPaint`.
    void SampleSpan(const Affine2& pixelToPaint, int x, int y, int count, Premul* out) const;

    // Multiplies every colour's alpha.
    Paint WithOpacity(float opacity) const;
    // Adds everything the paint samples from (a picture cache key).
    void HashInto(Hash64& hash) const;

private:
    enum class Kind { Solid, Linear, Radial };
    void BuildTable(const std::vector<GradientStop>& stops);

    Kind kind_ = Kind::Solid;
    Premul solid_{};
    Vec2 p0_{}, p1_{};
    Vec2 radii_{1.f, 1.f};
    static constexpr int kTableSize = 256;
    std::vector<Premul> table_;
};

Premul ToPremul(const Color& c);

}  // namespace engine
