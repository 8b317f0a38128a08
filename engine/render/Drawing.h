#pragma once
// A procedural drawing: a routine that paints onto a canvas from a material's inputs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

// A material input a drawing reads. Floats round to multiples of `step` (when above 0), so
// a level that changes every frame redraws only when it crosses a step.
struct DrawingInput {
    std::string name;
    float step = 0.f;
};

struct Drawing {
    // Names the drawing in cache keys; one name, one routine.
    std::string name;
    // The design box the routine draws in, fitted uniformly and centred into the requested
    // pixels. (0, 0) means one unit per pixel at any size (panels, backgrounds).
    Vec2 size;
    // `area` is the drawing-unit rectangle that the pixels cover, from (0, 0). The routine may
    // run on a worker thread (DrawingWorkers) and is named on disk by the commands it gives:
    // it paints only from its captures and the material, touching no shared mutable state.
    std::function<void(Canvas& canvas, const Material& material, Vec2 area)> draw;
    // The inputs the routine reads: only these make its cache key, so other properties on a
    // shared material do not redraw it. Unset: every input; empty: none.
    std::optional<std::vector<DrawingInput>> inputs = std::nullopt;
};

// What of `material` the drawing sees: its declared inputs, rounded by their steps.
Material DrawingInputs(const Drawing& drawing, const Material& material);

Image RenderDrawing(const Drawing& drawing, const Material& material, Vec2i pixels);

// A hash of every command the routine gives for these inputs at this size: equal values,
// equal pictures. nullopt when the routine reads pixels back, so that only drawing it tells.
std::optional<std::uint64_t> DrawingFingerprint(const Drawing& drawing, const Material& material, Vec2i pixels);

}  // namespace engine
