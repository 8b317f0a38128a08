#pragma once
// Scanline coverage rasterizer. Each pixel row is sampled on kSubScanlines horizontal lines;
// on each line the covered spans are exact in x, so a pixel's coverage is its covered area to
// within 1/kSubScanlines. This gives anti-aliased edges without multisampling in x.
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Path.h"

namespace engine {

enum class FillRule { NonZero, EvenOdd };
enum class LineCap { Butt, Round };

inline constexpr int kSubScanlines = 16;

// Per-pixel coverage (0..1) over `bounds`, in pixel coordinates.
struct CoverageMask {
    RectI bounds;
    std::vector<float> values;

    float At(int x, int y) const {
        if (x < bounds.x || y < bounds.y || x >= bounds.Right() || y >= bounds.Bottom()) return 0.f;
        return values[static_cast<std::size_t>(y - bounds.y) * bounds.w + (x - bounds.x)];
    }
    // Covered area in square pixels.
    double Area() const;
};

// Fills the contours (each treated as closed) clipped to `clip`.
CoverageMask Rasterize(const std::vector<Contour>& contours, RectI clip, FillRule rule = FillRule::NonZero);

// The outline of a stroke of `width` along each contour, with round joins, as closed
// polygons that all wind the same way: fill them with FillRule::NonZero.
std::vector<Contour> StrokeOutline(const std::vector<Contour>& lines, float width, LineCap cap,
                                   float tolerance = 0.1f);

// An approximate Gaussian blur (three box passes) with standard deviation `sigma` pixels.
// The mask grows by 3 * sigma on each side, then is clipped to `clip`.
CoverageMask Blur(const CoverageMask& mask, float sigma, RectI clip);

}  // namespace engine
