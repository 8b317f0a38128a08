/*
 * Answers the renderer interface from a map of texture ids to sizes and produces no pixels. Ids
 * count up from 1, so a destroyed id is not handed out again. A pass empties the draw list as it
 * begins, so the last frame stays readable until the next one.
 */
#include "engine/render/NullRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

NullRenderer::NullRenderer(Vec2i outputSize, Vec2 canvasSize) : Renderer(canvasSize), output_(outputSize) {}

// Called here because the base destructor could no longer reach this class's DestroyTexture
// override.
NullRenderer::~NullRenderer() { ReleaseText(); }

TextureHandle NullRenderer::CreateTexture(const Image& image) {
    TextureHandle h{nextId_++};
    textures_[h.id] = {image.Width(), image.Height()};
    return h;
}

TextureHandle NullRenderer::ReserveTexture(Vec2i size) {
    TextureHandle h{nextId_++};
    textures_[h.id] = {std::max(size.x, 1), std::max(size.y, 1)};
    return h;
}

bool NullRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    auto it = textures_.find(texture.id);
    if (it == textures_.end()) return false;
    it->second = {image.Width(), image.Height()};
    return true;
}

void NullRenderer::DestroyTexture(TextureHandle texture) { textures_.erase(texture.id); }

Vec2i NullRenderer::TextureSize(TextureHandle texture) const {
    auto it = textures_.find(texture.id);
    return it == textures_.end() ? Vec2i{} : it->second;
}

void NullRenderer::BeginPass(Color) { draws_.clear(); }

void NullRenderer::DrawQuad(const Quad& quad) {
    // A stale id is logged, but the quad is still recorded.
    if (quad.texture && !textures_.count(quad.texture.id)) {
        Log::Warning("Draw with a destroyed texture " + std::to_string(quad.texture.id));
    }
    draws_.push_back({quad, QuadBounds(quad)});
}

}  // namespace engine
