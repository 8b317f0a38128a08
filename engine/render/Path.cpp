/*
 * Records outlines as a list of verbs beside a list of points, and turns them into polylines. Each
 * verb owns a fixed number of points (Move and Line one, Quad two, Cubic three, Close none), and
 * Flatten walks both lists on that basis, so the two must grow together. open_ says whether a
 * contour is under way; drawing calls start one themselves when it is not, so every contour begins
 * with a Move. The shape builders go through the same calls.
 */
#include "engine/render/Path.h"

#include "engine/render/Hash64.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
// Handle length of a cubic quarter circle.
constexpr float kKappa = 0.5522847498f;

// The error of a flattened curve falls with the square of the segment count, hence the root:
// deviation 2 at tolerance 0.1 gives sqrt(20) = 4.47, so 5 segments. The floor on the tolerance
// avoids a division by zero, and the lower clamp makes even a straight curve emit its end point.
int SegmentsFor(float deviation, float tolerance) {
    int n = static_cast<int>(std::ceil(std::sqrt(deviation / std::max(tolerance, 1e-4f))));
    return std::clamp(n, 1, 512);
}

}  // namespace

Path& Path::MoveTo(Vec2 p) {
    verbs_.push_back(Verb::Move);
    points_.push_back(p);
    open_ = true;
    return *this;
}

Path& Path::LineTo(Vec2 p) {
    // Without an open contour there is nothing to draw from, so the point becomes the start and no
    // Line is recorded.
    if (!open_) return MoveTo(p);
    verbs_.push_back(Verb::Line);
    points_.push_back(p);
    return *this;
}

Path& Path::QuadTo(Vec2 control, Vec2 p) {
    // Here the curve's own control point serves as its start, and the Quad is still recorded after
    // the Move.
    if (!open_) MoveTo(control);
    verbs_.push_back(Verb::Quad);
    points_.push_back(control);
    points_.push_back(p);
    return *this;
}

Path& Path::CubicTo(Vec2 c1, Vec2 c2, Vec2 p) {
    if (!open_) MoveTo(c1);
    verbs_.push_back(Verb::Cubic);
    points_.push_back(c1);
    points_.push_back(c2);
    points_.push_back(p);
    return *this;
}

Path& Path::ArcTo(Vec2 center, Vec2 radii, float a0Degrees, float a1Degrees) {
    float a0 = a0Degrees * kPi / 180.f, a1 = a1Degrees * kPi / 180.f;
    auto at = [&](float a) { return Vec2{center.x + radii.x * std::cos(a), center.y + radii.y * std::sin(a)}; };
    if (open_) LineTo(at(a0));
    else MoveTo(at(a0));
    float sweep = a1 - a0;
    // One cubic covers at most a quarter turn: 100 degrees become two pieces of 50. The small
    // subtraction stops rounding error from adding a piece to an exact quarter, and the max keeps
    // a zero sweep from dividing by zero.
    int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2.f) - 1e-4f)));
    // Carries the sign of the sweep. When a1 is below a0 the handle length below turns negative as
    // well, so the handles follow the reversed direction.
    float step = sweep / pieces;
    // Cubic handle length for an arc of `step` radians.
    float k = 4.f / 3.f * std::tan(step / 4.f);
    for (int i = 0; i < pieces; ++i) {
        float s = a0 + step * i, e = s + step;
        Vec2 p0 = at(s), p3 = at(e);
        // The derivatives of at() at both ends; scaled by k they give the handles, which keeps
        // neighbouring pieces smooth where they join.
        Vec2 t0{-radii.x * std::sin(s), radii.y * std::cos(s)};
        Vec2 t1{-radii.x * std::sin(e), radii.y * std::cos(e)};
        CubicTo(p0 + t0 * k, p3 - t1 * k, p3);
    }
    return *this;
}

Path& Path::Close() {
    // Closing twice, or closing an empty path, records nothing, so a Close verb always has a
    // contour to act on.
    if (open_) {
        verbs_.push_back(Verb::Close);
        open_ = false;
    }
    return *this;
}

Path& Path::Append(const Path& other) {
    // An unfinished contour here gets its closing edge before the other path's verbs follow.
    // Taking over the other's open_ afterwards lets a later LineTo continue the appended contour.
    Close();
    verbs_.insert(verbs_.end(), other.verbs_.begin(), other.verbs_.end());
    points_.insert(points_.end(), other.points_.begin(), other.points_.end());
    open_ = other.open_;
    return *this;
}

Path Path::Circle(Vec2 center, float radius) { return Ellipse(center, {radius, radius}); }

Path Path::Ellipse(Vec2 center, Vec2 r) {
    Path p;
    float kx = r.x * kKappa, ky = r.y * kKappa;
    float cx = center.x, cy = center.y;
    p.MoveTo({cx + r.x, cy});
    p.CubicTo({cx + r.x, cy + ky}, {cx + kx, cy + r.y}, {cx, cy + r.y});
    p.CubicTo({cx - kx, cy + r.y}, {cx - r.x, cy + ky}, {cx - r.x, cy});
    p.CubicTo({cx - r.x, cy - ky}, {cx - kx, cy - r.y}, {cx, cy - r.y});
    p.CubicTo({cx + kx, cy - r.y}, {cx + r.x, cy - ky}, {cx + r.x, cy});
    p.Close();
    return p;
}

Path Path::Rect(RectF r) {
    return Polygon({{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}});
}

Path Path::RoundedRect(RectF r, float radius) {
    float rad = std::clamp(radius, 0.f, std::min(r.w, r.h) * 0.5f);
    if (rad <= 0.f) return Rect(r);
    // Measured from the box corner, not from where the curve begins: a radius of 10 puts the
    // handles about 4.48 from the corner.
    float k = rad * (1.f - kKappa);
    float l = r.x, t = r.y, rt = r.Right(), b = r.Bottom();
    Path p;
    p.MoveTo({l + rad, t});
    p.LineTo({rt - rad, t});
    p.CubicTo({rt - k, t}, {rt, t + k}, {rt, t + rad});
    p.LineTo({rt, b - rad});
    p.CubicTo({rt, b - k}, {rt - k, b}, {rt - rad, b});
    p.LineTo({l + rad, b});
    p.CubicTo({l + k, b}, {l, b - k}, {l, b - rad});
    p.LineTo({l, t + rad});
    p.CubicTo({l, t + k}, {l + k, t}, {l + rad, t});
    p.Close();
    return p;
}

Path Path::Polygon(const std::vector<Vec2>& points) {
    Path p;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0) p.MoveTo(points[i]);
        else p.LineTo(points[i]);
    }
    p.Close();
    return p;
}

Path Path::Star(Vec2 center, float outer, float inner, int points, float rotationDegrees, float roundness) {
    std::vector<Vec2> pts;
    // Tips and inner corners alternate, so 5 points make 10 vertices 36 degrees apart. Fewer than
    // two points count as two.
    int n = std::max(points, 2) * 2;
    float base = (rotationDegrees - 90.f) * kPi / 180.f;
    for (int i = 0; i < n; ++i) {
        float a = base + kPi * i / (n / 2);
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a)});
    }
    if (roundness <= 0.f) return Polygon(pts);
    // Rounded corners: cut each corner at `roundness` of its edges and bend through it.
    Path p;
    for (int i = 0; i < n; ++i) {
        Vec2 prev = pts[(i + n - 1) % n], cur = pts[i], next = pts[(i + 1) % n];
        // Half of `roundness` is cut from each end of an edge: 0.3 takes 15% per end, and at 1
        // neighbouring cuts meet at the middle of the edge.
        Vec2 a = Lerp(cur, prev, roundness * 0.5f), b = Lerp(cur, next, roundness * 0.5f);
        if (i == 0) p.MoveTo(a);
        else p.LineTo(a);
        p.QuadTo(cur, b);
    }
    p.Close();
    return p;
}

Path Path::Transformed(const Affine2& m) const {
    Path out = *this;
    for (Vec2& p : out.points_) p = m.Apply(p);
    return out;
}

// Points go through `m` before curves are split, so segment counts suit the final scale. Splitting
// afterwards is sound because an affine map of a Bezier curve is the curve of its mapped points.
std::vector<Contour> Path::Flatten(const Affine2& m, float tolerance) const {
    std::vector<Contour> out;
    std::size_t pi = 0;
    Vec2 last{};
    auto current = [&]() -> Contour& { return out.back(); };
    for (Verb v : verbs_) {
        switch (v) {
            case Verb::Move:
                last = m.Apply(points_[pi++]);
                out.push_back({{last}, false});
                break;
            case Verb::Line:
                last = m.Apply(points_[pi++]);
                current().points.push_back(last);
                break;
            case Verb::Quad: {
                Vec2 p0 = last, p1 = m.Apply(points_[pi]), p2 = m.Apply(points_[pi + 1]);
                pi += 2;
                // Chord error of n segments is |p0 - 2 p1 + p2| / (4 n^2).
                int n = SegmentsFor((p0 - p1 * 2.f + p2).Length() / 4.f, tolerance);
                // Starts at 1 because p0 is already the contour's latest point; the last step has
                // t = 1 and lands on p2.
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / n, u = 1.f - t;
                    current().points.push_back(p0 * (u * u) + p1 * (2.f * u * t) + p2 * (t * t));
                }
                last = p2;
                break;
            }
            case Verb::Cubic: {
                Vec2 p0 = last, p1 = m.Apply(points_[pi]), p2 = m.Apply(points_[pi + 1]),
                     p3 = m.Apply(points_[pi + 2]);
                pi += 3;
                // The larger second difference bounds the curve's bend. Its second derivative is
                // at most 6 dd and the chord error an eighth of that over n^2, which gives the
                // 0.75 below.
                float dd = std::max((p0 - p1 * 2.f + p2).Length(), (p1 - p2 * 2.f + p3).Length());
                int n = SegmentsFor(dd * 0.75f, tolerance);
                for (int i = 1; i <= n; ++i) {
                    float t = static_cast<float>(i) / n, u = 1.f - t;
                    current().points.push_back(p0 * (u * u * u) + p1 * (3.f * u * u * t) +
                                               p2 * (3.f * u * t * t) + p3 * (t * t * t));
                }
                last = p3;
                break;
            }
            case Verb::Close:
                if (!out.empty()) {
                    // The start point is not repeated at the end; users of the contour must draw
                    // the closing edge from this flag.
                    current().closed = true;
                    last = current().points.front();
                }
                break;
        }
    }
    return out;
}

void Path::HashInto(Hash64& hash) const {
    // Each count goes in ahead of its items, so verbs and points cannot run into each other in the
    // key.
    hash.Value(verbs_.size());
    for (Verb v : verbs_) hash.Value(static_cast<unsigned char>(v));
    hash.Value(points_.size());
    if (!points_.empty()) hash.Bytes(points_.data(), points_.size() * sizeof(Vec2));
    hash.Value(open_);
}

}  // namespace engine
