#pragma once
// One textured (or solid) quad as the renderer draws it, in canvas units.
#include <array>
#include <optional>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

struct Quad {
    TextureHandle texture;      // none: a solid rectangle in `tint`
    RectF source;               // texels of the texture; empty means all of it
    Vec2 position;              // where the pivot lands
    Vec2 size;                  // before scale
    Vec2 pivot{0.5f, 0.5f};     // 0..1 inside the quad, (0, 0) = top left
    float rotation = 0.f;       // degrees, clockwise on screen, about the pivot
    Vec2 scale{1.f, 1.f};       // negative mirrors about the pivot
    Color tint = colors::White; // multiplies the texture; alpha is opacity
    int layer = 0;              // sorting layer, drawn low to high
    int order = 0;              // order within the layer
    std::optional<RectF> clip;  // only pixels inside are drawn (scroll views)
};

// Corners of the texture's top-left, top-right, bottom-right, bottom-left after transform.
std::array<Vec2, 4> QuadCorners(const Quad& q);
// Axis-aligned bounds of the transformed quad, cut by its clip.
RectF QuadBounds(const Quad& q);

}  // namespace engine
