#pragma once
// How the reference canvas sits in the output: scaled uniformly to fit, centred, with bars
// on the two sides that are left over (letterboxing).
#include "engine/render/Geometry.h"

namespace engine {

struct CanvasViewport {
    float scale = 1.f;
    Vec2 offset;  // output pixel of the canvas origin
    RectI area;   // output pixels the canvas covers

    Vec2 ToOutput(Vec2 canvasPoint) const { return offset + canvasPoint * scale; }
    Vec2 ToCanvas(Vec2 outputPoint) const { return (outputPoint - offset) / scale; }
    RectF ToOutput(const RectF& r) const { return {offset.x + r.x * scale, offset.y + r.y * scale, r.w * scale, r.h * scale}; }
};

CanvasViewport FitCanvas(Vec2 canvasSize, Vec2i outputSize);

}  // namespace engine
