/*
 * Turns a solid colour or a gradient into premultiplied colours for pixels. The gradient factories
 * bake their stops into a 256-entry table; sampling reduces a point to a position t along the
 * gradient and looks it up there. A solid paint leaves the table empty, so both samplers check the
 * kind before touching it.
 */
#include "engine/render/Paint.h"

#include "engine/render/Hash64.h"

#include <algorithm>
#include <cmath>

namespace engine {

Premul ToPremul(const Color& c) {
    // Channels are clamped before the multiply, so none can exceed alpha: (2, 0.5, 0) at alpha 0.5
    // becomes (0.5, 0.25, 0, 0.5).
    float a = std::clamp(c.a, 0.f, 1.f);
    return {std::clamp(c.r, 0.f, 1.f) * a, std::clamp(c.g, 0.f, 1.f) * a, std::clamp(c.b, 0.f, 1.f) * a, a};
}

Paint Paint::Solid(Color c) {
    Paint p;
    p.kind_ = Kind::Solid;
    p.solid_ = ToPremul(c);
    return p;
}

Paint Paint::Linear(Vec2 from, Vec2 to, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Linear;
    p.p0_ = from;
    p.p1_ = to;
    p.BuildTable(stops);
    return p;
}

Paint Paint::Radial(Vec2 center, Vec2 radii, std::vector<GradientStop> stops) {
    Paint p;
    p.kind_ = Kind::Radial;
    p.p0_ = center;
    // Sampling divides by the radii, so zero or negative ones are raised to a tiny positive size.
    p.radii_ = {std::max(radii.x, 1e-4f), std::max(radii.y, 1e-4f)};
    p.BuildTable(stops);
    return p;
}

// Interpolates in premultiplied space so a fade to a transparent stop does not darken.
void Paint::BuildTable(const std::vector<GradientStop>& input) {
    std::vector<GradientStop> stops = input;
    if (stops.empty()) stops.push_back({0.f, colors::Clear});
    // Stable, so two stops at the same offset keep the caller's order and make a hard edge.
    std::stable_sort(stops.begin(), stops.end(), [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    table_.resize(kTableSize);
    std::size_t k = 0;
    for (int i = 0; i < kTableSize; ++i) {
        float t = static_cast<float>(i) / (kTableSize - 1);
        while (k + 1 < stops.size() && stops[k + 1].offset < t) ++k;
        const GradientStop& a = stops[k];
        const GradientStop& b = stops[std::min(k + 1, stops.size() - 1)];
        Premul pa = ToPremul(a.color), pb = ToPremul(b.color);
        float span = b.offset - a.offset;
        // Before the first stop and after the last this holds the end colour. Between stops at 0.2
        // and 0.6, t = 0.3 gives u = 0.25; a zero span cannot be divided by, so it jumps to b once
        // t reaches it.
        float u = span > 1e-6f ? std::clamp((t - a.offset) / span, 0.f, 1.f) : (t >= b.offset ? 1.f : 0.f);
        table_[i] = {pa.r + (pb.r - pa.r) * u, pa.g + (pb.g - pa.g) * u, pa.b + (pb.b - pa.b) * u,
                     pa.a + (pb.a - pa.a) * u};
    }
}

Premul Paint::Sample(Vec2 p) const {
    if (kind_ == Kind::Solid) return solid_;
    float t;
    if (kind_ == Kind::Linear) {
        Vec2 d = p1_ - p0_;
        float len2 = Dot(d, d);
        // Projects onto the gradient line; if both ends coincide, the first table entry is used
        // throughout.
        t = len2 > 0.f ? Dot(p - p0_, d) / len2 : 0.f;
    } else {
        Vec2 q{(p.x - p0_.x) / radii_.x, (p.y - p0_.y) / radii_.y};
        t = q.Length();
    }
    int i = static_cast<int>(std::clamp(t, 0.f, 1.f) * (kTableSize - 1) + 0.5f);
    return table_[i];
}

void Paint::SampleSpan(const Affine2& m, int x, int y, int count, Premul* out) const {
    if (kind_ == Kind::Solid) {
        std::fill(out, out + count, solid_);
        return;
    }
    Vec2 p = m.Apply({x + 0.5f, y + 0.5f});
    Vec2 step{m.a, m.b};  // one pixel to the right, in paint space
    const float scale = static_cast<float>(kTableSize - 1);
    auto lookup = [&](float t) { return table_[static_cast<int>((t <= 0.f ? 0.f : t >= 1.f ? 1.f : t) * scale + 0.5f)]; };
    if (kind_ == Kind::Linear) {
        Vec2 d = p1_ - p0_;
        float len2 = Dot(d, d);
        float inv = len2 > 0.f ? 1.f / len2 : 0.f;
        // t is linear in x, so it is projected once and then stepped: along a 200 unit line,
        // pixels half a unit apart add 0.0025.
        float t = Dot(p - p0_, d) * inv, dt = Dot(step, d) * inv;
        for (int i = 0; i < count; ++i, t += dt) out[i] = lookup(t);
        return;
    }
    Vec2 q{(p.x - p0_.x) / radii_.x, (p.y - p0_.y) / radii_.y};
    Vec2 dq{step.x / radii_.x, step.y / radii_.y};
    // The offset steps linearly but its length does not, so the root is taken per pixel.
    for (int i = 0; i < count; ++i, q += dq) out[i] = lookup(std::sqrt(q.x * q.x + q.y * q.y));
}

Paint Paint::WithOpacity(float opacity) const {
    Paint p = *this;
    // Premultiplied channels already contain alpha, so all four scale together.
    auto scale = [opacity](Premul& c) { c = {c.r * opacity, c.g * opacity, c.b * opacity, c.a * opacity}; };
    scale(p.solid_);
    for (Premul& c : p.table_) scale(c);
    return p;
}

void Paint::HashInto(Hash64& hash) const {
    hash.Value(static_cast<int>(kind_));
    hash.Value(solid_);
    hash.Value(p0_);
    hash.Value(p1_);
    hash.Value(radii_);
    hash.Value(table_.size());
    // Stands in for the stops, which are not kept once the table is built.
    if (!table_.empty()) hash.Bytes(table_.data(), table_.size() * sizeof(Premul));
}

}  // namespace engine
