#pragma once
// A world-space picture: a procedural drawing read through this renderer's material (so
// "shader" inputs such as hue or dirt are real inputs of the drawing routine), or a texture.
// Sorted by (sortingLayer, sortingOrder); under a perspective camera by (sortingLayer, far to
// near, sortingOrder). Interface canvases always draw above the world.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Drawing> drawing;
    Material material;
    TextureHandle texture;         // used when there is no drawing
    Vec2 size{1.f, 1.f};           // world units, before the transform's scale
    Vec2 pivot{0.5f, 0.5f};        // 0..1, (0, 0) = bottom left
    Color color = colors::White;   // tint; alpha is opacity
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    // Under a perspective camera: lies on the ground (x across, size.y along depth) instead
    // of standing up facing the camera, so it foreshortens with the view's pitch.
    bool lieFlat = false;
};

}  // namespace engine
