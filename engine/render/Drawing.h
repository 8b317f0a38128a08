#pragma once
// A procedural drawing: a routine that paints onto a canvas from a material's inputs.
#include <functional>
#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"

namespace engine {

struct Drawing {
    // Names the drawing in cache keys; one name, one routine.
    std::string name;
    // The design box the routine draws in, fitted uniformly and centred into the requested
    // pixels. (0, 0) means one unit per pixel at any size (panels, backgrounds).
    Vec2 size;
    // `area` is the drawing-unit rectangle that the pixels cover, from (0, 0).
    std::function<void(Canvas& canvas, const Material& material, Vec2 area)> draw;
};

Image RenderDrawing(const Drawing& drawing, const Material& material, Vec2i pixels);

}  // namespace engine
