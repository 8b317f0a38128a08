/*
 * Turns closed contours into per-pixel coverage, turns lines into contours that can be filled, and
 * blurs finished masks. Rasterize sorts the edges by their top and walks down the rows with a list
 * of active ones; the crossings on each sample line become spans in one row of differences, whose
 * running sum is the coverage. StrokeOutline builds a stroke from overlapping quads, wedges and
 * discs, which a non-zero fill merges. Blur works directly on small sigmas and on a reduced mask
 * for large ones.
 */
#include "engine/render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A non-horizontal side, stored with yTop above yBottom; dir keeps the direction it had in the
// contour, which the non-zero rule needs.
struct Edge {
    float yTop, yBottom;
    float xAtTop, dxdy;
    int dir;  // +1 going down, -1 going up
};

struct Crossing {
    float x;
    int dir;
};

// Adds `weight` times the overlap of [xa, xb) with each pixel to the delta row; the row's
// prefix sum is the coverage.
void AddSpan(std::vector<float>& delta, float xa, float xb, float weight) {
    // Positions are relative to the row's left edge and must lie in 0..width, since they index
    // delta without a check.
    if (xb <= xa) return;
    int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
    float fa = xa - ia, fb = xb - ib;
    // For the span 1.25 to 3.5 at weight 1 the deltas are +0.75, +0.25, -0.5, -0.5 from pixel 1
    // on, and their running sum gives pixels 1 to 3 the coverage 0.75, 1, 0.5.
    delta[ia] += (1.f - fa) * weight;
    delta[ia + 1] += fa * weight;
    delta[ib] -= (1.f - fb) * weight;
    delta[ib + 1] -= fb * weight;
}

double SignedArea(const std::vector<Vec2>& pts) {
    double a = 0.0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % n];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return a * 0.5;
}

void AddOriented(std::vector<Contour>& out, std::vector<Vec2> pts) {
    if (pts.size() < 3) return;
    // One winding for all pieces: where two overlap, the winding number goes to 2 rather than
    // cancelling to 0, which would leave a hole under the non-zero rule.
    if (SignedArea(pts) < 0.0) std::reverse(pts.begin(), pts.end());
    out.push_back({std::move(pts), true});
}

void AddDisc(std::vector<Contour>& out, Vec2 c, float r, float tolerance) {
    // Enough sides that a chord strays from the circle by at most the tolerance, within the
    // limits: r = 10 and tolerance 0.1 give pi / acos(0.99) = 22.2, so 23 sides. r must be above
    // 0, which StrokeOutline checks.
    int n = std::clamp(static_cast<int>(std::ceil(3.14159265f / std::acos(std::max(0.f, 1.f - tolerance / r)))), 8, 256);
    std::vector<Vec2> pts;
    for (int i = 0; i < n; ++i) {
        float a = 6.2831853f * i / n;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    AddOriented(out, std::move(pts));
}

// Pie slice at a joint between the outer offsets of two segments, so consecutive segment
// quads meet in a round join.
void AddJoinWedge(std::vector<Contour>& out, Vec2 c, Vec2 n0, Vec2 n1, float r, float tolerance) {
    float a0 = std::atan2(n0.y, n0.x), a1 = std::atan2(n1.y, n1.x);
    // The angles may lie on either side of the atan2 cut: 170 and -170 degrees give -340, which
    // the loops below bring to 20, the short way round.
    float sweep = a1 - a0;
    while (sweep > 3.14159265f) sweep -= 6.2831853f;
    while (sweep < -3.14159265f) sweep += 6.2831853f;
    if (std::abs(sweep) < 1e-4f) return;
    float step = 2.f * std::acos(std::max(0.f, 1.f - tolerance / r));
    // The same chord error as in AddDisc: a quarter turn at r = 10 and tolerance 0.1 takes 6
    // pieces. The floor under step avoids dividing by zero when the tolerance is tiny beside r.
    int n = std::clamp(static_cast<int>(std::ceil(std::abs(sweep) / std::max(step, 1e-3f))), 1, 128);
    std::vector<Vec2> pts{c};
    for (int i = 0; i <= n; ++i) {
        float a = a0 + sweep * i / n;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    AddOriented(out, std::move(pts));
}

}  // namespace

double CoverageMask::Area() const {
    double sum = 0.0;
    for (float v : values) sum += v;
    return sum;
}

CoverageMask Rasterize(const std::vector<Contour>& contours, RectI clip, FillRule rule) {
    CoverageMask mask;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    std::vector<Edge> edges;
    for (const Contour& c : contours) {
        std::size_t n = c.points.size();
        if (n < 2) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = c.points[i], b = c.points[(i + 1) % n];
            minX = std::min(minX, a.x); maxX = std::max(maxX, a.x);
            minY = std::min(minY, a.y); maxY = std::max(maxY, a.y);
            // A horizontal side never crosses a sample line, and its slope would divide by zero.
            // It still counts for the bounds above.
            if (a.y == b.y) continue;
            int dir = 1;
            if (a.y > b.y) { std::swap(a, b); dir = -1; }
            edges.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y), dir});
        }
    }
    if (edges.empty()) return mask;
    RectI box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)), 0, 0};
    box.w = static_cast<int>(std::ceil(maxX)) - box.x + 1;
    box.h = static_cast<int>(std::ceil(maxY)) - box.y + 1;
    mask.bounds = box.Intersect(clip);
    if (mask.bounds.Empty()) { mask.bounds = {}; return mask; }
    const RectI& bb = mask.bounds;
    mask.values.assign(static_cast<std::size_t>(bb.w) * bb.h, 0.f);

    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.yTop < b.yTop; });
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    // Two spare entries: a span ending at the right edge has ib = width, and AddSpan also writes
    // ib + 1.
    std::vector<float> delta(static_cast<std::size_t>(bb.w) + 2);
    std::size_t next = 0;
    const float weight = 1.f / kSubScanlines;
    const float left = static_cast<float>(bb.x), right = static_cast<float>(bb.Right());

    for (int row = bb.y; row < bb.Bottom(); ++row) {
        std::fill(delta.begin(), delta.end(), 0.f);
        bool any = false;
        for (int s = 0; s < kSubScanlines; ++s) {
            float sy = row + (s + 0.5f) * weight;
            while (next < edges.size() && edges[next].yTop <= sy) active.push_back(&edges[next++]);
            crossings.clear();
            std::size_t keep = 0;
            for (const Edge* e : active) {
                // An edge counts from yTop up to but not including yBottom, so a vertex shared by
                // two edges going the same way is crossed once, not twice. Finished edges are
                // dropped here by compacting the list in place.
                if (e->yBottom <= sy) continue;
                active[keep++] = e;
                if (e->yTop <= sy) crossings.push_back({e->xAtTop + (sy - e->yTop) * e->dxdy, e->dir});
            }
            active.resize(keep);
            if (crossings.size() < 2) continue;
            std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
            int winding = 0;
            float spanStart = 0.f;
            for (const Crossing& c : crossings) {
                bool wasInside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                winding += rule == FillRule::NonZero ? c.dir : 1;
                bool inside = rule == FillRule::NonZero ? winding != 0 : (winding & 1) != 0;
                // Crossings outside the bounds are moved to the border rather than dropped,
                // because they still change the winding. A span wholly outside shrinks to zero
                // width and adds nothing.
                float x = std::clamp(c.x, left, right) - left;
                if (!wasInside && inside) spanStart = x;
                else if (wasInside && !inside) { AddSpan(delta, spanStart, x, weight); any = true; }
            }
        }
        if (!any) continue;
        float* out = &mask.values[static_cast<std::size_t>(row - bb.y) * bb.w];
        float acc = 0.f;
        for (int x = 0; x < bb.w; ++x) {
            acc += delta[x];
            // Rounding in the running sum can stray slightly past 0 or 1.
            out[x] = std::clamp(acc, 0.f, 1.f);
        }
    }
    return mask;
}

std::vector<Contour> StrokeOutline(const std::vector<Contour>& lines, float width, LineCap cap, float tolerance) {
    std::vector<Contour> out;
    float r = width * 0.5f;
    if (r <= 0.f) return out;
    for (const Contour& line : lines) {
        std::vector<Vec2> pts;
        for (Vec2 p : line.points) {
            // Near-duplicate points are skipped, as a segment without length has no direction to
            // take a normal from.
            if (pts.empty() || (p - pts.back()).Length() > 1e-4f) pts.push_back(p);
        }
        if (line.closed && pts.size() > 2 && (pts.front() - pts.back()).Length() <= 1e-4f) pts.pop_back();
        if (pts.size() == 1) {
            // A line that shrinks to a single point shows as a dot with round caps and not at all
            // with butt caps.
            if (cap == LineCap::Round) AddDisc(out, pts[0], r, tolerance);
            continue;
        }
        std::size_t segs = line.closed ? pts.size() : pts.size() - 1;
        // One offset of length r per segment, kept for the joins. A closed line has an extra
        // segment from the last point back to the first.
        std::vector<Vec2> normals(segs);
        for (std::size_t i = 0; i < segs; ++i) {
            Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            Vec2 nrm = Perp(Normalize(b - a)) * r;
            normals[i] = nrm;
            AddOriented(out, {a + nrm, b + nrm, b - nrm, a - nrm});
        }
        for (std::size_t i = 0; i < segs; ++i) {
            bool hasNext = line.closed || i + 1 < segs;
            if (!hasNext) break;
            std::size_t j = (i + 1) % segs;
            Vec2 c = pts[(i + 1) % pts.size()];
            Vec2 n0 = normals[i], n1 = normals[j];
            // The outer side is where the path turns away from.
            float turn = Cross(n0, n1);
            // Only the outer side has a gap between neighbouring quads; on the inner side they
            // overlap already. The sign of the turn picks which pair of offsets the wedge spans.
            if (turn < 0.f) AddJoinWedge(out, c, n0, n1, r, tolerance);
            else AddJoinWedge(out, c, -n0, -n1, r, tolerance);
        }
        if (!line.closed && cap == LineCap::Round) {
            AddDisc(out, pts.front(), r, tolerance);
            AddDisc(out, pts.back(), r, tolerance);
        }
    }
    return out;
}

static CoverageMask BlurDirect(const CoverageMask& mask, float sigma, RectI clip) {
    // Three boxes of 2r + 1 pixels together have a variance of r(r + 1), so r = 4 gives a
    // deviation of about 4.47. With r at least 1, even a sigma of 0 softens the mask a little.
    int r = std::max(1, static_cast<int>(std::lround(sigma)));
    CoverageMask out;
    if (mask.bounds.Empty()) return out;
    // Each of the three passes spreads values by r, so a margin of 3r holds the whole result. The
    // clip is applied only at the end, so that shapes just outside it still blur into it.
    RectI grown{mask.bounds.x - 3 * r, mask.bounds.y - 3 * r, mask.bounds.w + 6 * r, mask.bounds.h + 6 * r};
    int w = grown.w, h = grown.h;
    std::vector<float> a(static_cast<std::size_t>(w) * h, 0.f), b(a.size());
    for (int y = 0; y < mask.bounds.h; ++y) {
        std::copy_n(&mask.values[static_cast<std::size_t>(y) * mask.bounds.w], mask.bounds.w,
                    &a[static_cast<std::size_t>(y + 3 * r) * w + 3 * r]);
    }
    const float inv = 1.f / (2 * r + 1);
    // One box pass along a line of `n` values spaced `stride` apart.
    auto pass = [&](const float* src, float* dst, int n, int stride) {
        float sum = 0.f;
        for (int i = -r; i <= r; ++i) {
            if (i >= 0 && i < n) sum += src[i * stride];
        }
        // The window slides: one value enters and one leaves per step, so the cost does not depend
        // on r. Values beyond the ends count as 0.
        for (int i = 0; i < n; ++i) {
            dst[i * stride] = sum * inv;
            int add = i + r + 1, sub = i - r;
            if (add < n) sum += src[add * stride];
            if (sub >= 0) sum -= src[sub * stride];
        }
    };
    for (int p = 0; p < 3; ++p) {
        for (int y = 0; y < h; ++y) pass(&a[static_cast<std::size_t>(y) * w], &b[static_cast<std::size_t>(y) * w], w, 1);
        for (int x = 0; x < w; ++x) pass(&b[x], &a[x], h, w);
    }
    out.bounds = grown.Intersect(clip);
    if (out.bounds.Empty()) { out.bounds = {}; return out; }
    out.values.resize(static_cast<std::size_t>(out.bounds.w) * out.bounds.h);
    for (int y = 0; y < out.bounds.h; ++y) {
        const float* src = &a[static_cast<std::size_t>(y + out.bounds.y - grown.y) * w + (out.bounds.x - grown.x)];
        std::copy_n(src, out.bounds.w, &out.values[static_cast<std::size_t>(y) * out.bounds.w]);
    }
    return out;
}

// Wide blurs run on a mask shrunk by 2 or 4 and are scaled back up: the result is smooth
// anyway, and the cost drops with the square of the factor.
CoverageMask Blur(const CoverageMask& mask, float sigma, RectI clip) {
    if (sigma <= 6.f || mask.bounds.Empty()) return BlurDirect(mask, sigma, clip);
    // The reduced sigma stays above 3: sigma 8 runs as 4 at half size, sigma 20 as 5 at quarter
    // size.
    int f = sigma > 16.f ? 4 : 2;
    // Division rounding down for negatives too: with f = 4, pixel -1 belongs to cell -1, while
    // plain division would put it in cell 0 with pixels 0 to 3.
    auto down = [f](int v) { return v >= 0 ? v / f : -((-v + f - 1) / f); };
    CoverageMask small;
    small.bounds.x = down(mask.bounds.x);
    small.bounds.y = down(mask.bounds.y);
    // The right and bottom edges round up, so a partly filled last cell is kept.
    small.bounds.w = down(mask.bounds.Right() + f - 1) - small.bounds.x;
    small.bounds.h = down(mask.bounds.Bottom() + f - 1) - small.bounds.y;
    small.values.assign(static_cast<std::size_t>(small.bounds.w) * small.bounds.h, 0.f);
    // Dividing by the full cell area even at the borders keeps the total coverage right: a cell
    // with one covered pixel of 16 gets 1/16.
    const float inv = 1.f / static_cast<float>(f * f);
    for (int y = mask.bounds.y; y < mask.bounds.Bottom(); ++y) {
        float* row = &small.values[static_cast<std::size_t>(down(y) - small.bounds.y) * small.bounds.w];
        const float* src = &mask.values[static_cast<std::size_t>(y - mask.bounds.y) * mask.bounds.w];
        for (int x = mask.bounds.x; x < mask.bounds.Right(); ++x) row[down(x) - small.bounds.x] += src[x - mask.bounds.x] * inv;
    }
    // Extra cells around the clip, because the bilinear step reads neighbours beyond its edge.
    RectI smallClip{down(clip.x) - 1, down(clip.y) - 1, down(clip.Right()) - down(clip.x) + 3, down(clip.Bottom()) - down(clip.y) + 3};
    CoverageMask blurred = BlurDirect(small, sigma / f, smallClip);
    CoverageMask out;
    if (blurred.bounds.Empty()) return out;
    RectI full{blurred.bounds.x * f, blurred.bounds.y * f, blurred.bounds.w * f, blurred.bounds.h * f};
    out.bounds = full.Intersect(clip);
    if (out.bounds.Empty()) { out.bounds = {}; return out; }
    out.values.resize(static_cast<std::size_t>(out.bounds.w) * out.bounds.h);
    // Bilinear back up, sampling small-pixel centres.
    for (int y = 0; y < out.bounds.h; ++y) {
        // Maps pixel centres to cell centres: for f = 4, pixel 5 lands at 5.5 / 4 - 0.5 = 0.875,
        // between cells 0 and 1. Pixel 0 gives -0.375, hence floor and not a cast. Cells outside
        // the blurred mask read as 0.
        float sy = (out.bounds.y + y + 0.5f) / f - 0.5f;
        int y0 = static_cast<int>(std::floor(sy));
        float ty = sy - y0;
        for (int x = 0; x < out.bounds.w; ++x) {
            float sx = (out.bounds.x + x + 0.5f) / f - 0.5f;
            int x0 = static_cast<int>(std::floor(sx));
            float tx = sx - x0;
            float a = blurred.At(x0, y0), b = blurred.At(x0 + 1, y0);
            float c = blurred.At(x0, y0 + 1), d = blurred.At(x0 + 1, y0 + 1);
            out.values[static_cast<std::size_t>(y) * out.bounds.w + x] =
                (a + (b - a) * tx) * (1.f - ty) + (c + (d - c) * tx) * ty;
        }
    }
    return out;
}

}  // namespace engine
