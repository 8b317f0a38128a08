#pragma once
// Vector paths for procedural drawing: lines and Bezier curves in any unit, with builders for
// the common shapes. A path is flattened into polylines (contours) for the rasterizer.
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

class Hash64;

struct Contour {
    std::vector<Vec2> points;
    bool closed = false;
};

class Path {
public:
    Path& MoveTo(Vec2 p);
    Path& LineTo(Vec2 p);
    Path& QuadTo(Vec2 control, Vec2 p);
    Path& CubicTo(Vec2 c1, Vec2 c2, Vec2 p);
    // Elliptical arc around `center` from angle a0 to a1 (degrees, clockwise on screen,
    // 0 = +x). Starts a new contour unless one is open, then joins it with a line.
    Path& ArcTo(Vec2 center, Vec2 radii, float a0Degrees, float a1Degrees);
    Path& Close();
    Path& Append(const Path& other);

    static Path Circle(Vec2 center, float radius);
    static Path Ellipse(Vec2 center, Vec2 radii);
    static Path Rect(RectF r);
    // Corner radius is clamped to half the shorter side.
    static Path RoundedRect(RectF r, float radius);
    static Path Polygon(const std::vector<Vec2>& points);
    // A star with `points` tips; rotation 0 puts the first tip straight up.
    static Path Star(Vec2 center, float outer, float inner, int points, float rotationDegrees = 0.f,
                     float roundness = 0.f);

    Path Transformed(const Affine2& m) const;
    bool Empty() const { return verbs_.empty(); }
    // Adds the path's commands and points (a picture cache key).
    void HashInto(Hash64& hash) const;

    // Polylines in the space of `m`, no point further than `tolerance` (in that space) from
    // the true curve.
    std::vector<Contour> Flatten(const Affine2& m = {}, float tolerance = 0.1f) const;

private:
    enum class Verb { Move, Line, Quad, Cubic, Close };
    std::vector<Verb> verbs_;
    std::vector<Vec2> points_;
    bool open_ = false;
};

}  // namespace engine
