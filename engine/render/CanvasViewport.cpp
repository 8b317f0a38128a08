/*
 * Scales a canvas uniformly into an output and centres it; any zero or negative size gives the
 * default viewport.
 */
#include "engine/render/CanvasViewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasViewport FitCanvas(Vec2 canvasSize, Vec2i outputSize) {
    CanvasViewport v;
    if (canvasSize.x <= 0.f || canvasSize.y <= 0.f || outputSize.x <= 0 || outputSize.y <= 0) return v;
    v.scale = std::min(outputSize.x / canvasSize.x, outputSize.y / canvasSize.y);
    float w = canvasSize.x * v.scale, h = canvasSize.y * v.scale;
    // Flooring keeps the origin on whole pixels: 105 spare pixels halve to 52.5, so the offset is
    // 52.
    v.offset = {std::floor((outputSize.x - w) * 0.5f), std::floor((outputSize.y - h) * 0.5f)};
    v.area = {static_cast<int>(v.offset.x), static_cast<int>(v.offset.y), static_cast<int>(std::lround(w)),
              static_cast<int>(std::lround(h))};
    return v;
}

}  // namespace engine
