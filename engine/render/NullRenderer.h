#pragma once
// A renderer with no pixels, for tests and headless runs: it keeps texture sizes and records
// each frame's draws in drawing order, with their bounds on the canvas.
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

struct RecordedDraw {
    Quad quad;
    RectF bounds;  // canvas units, clipped
};

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vec2i outputSize = {1080, 1920}, Vec2 canvasSize = kPortraitCanvas);
    ~NullRenderer() override;

    Vec2i OutputSize() const override { return output_; }
    void SetOutputSize(Vec2i size) { output_ = size; }

    TextureHandle CreateTexture(const Image& image) override;
    bool UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    Vec2i TextureSize(TextureHandle texture) const override;
    std::size_t TextureCount() const override { return textures_.size(); }
    TextureHandle ReserveTexture(Vec2i size) override;
    std::optional<Image> ReadPixels() override { return std::nullopt; }

    // Draws of the last finished frame, in the order they were drawn.
    const std::vector<RecordedDraw>& Draws() const { return draws_; }

protected:
    void BeginPass(Color clear) override;
    void DrawQuad(const Quad& quad) override;

private:
    Vec2i output_;
    std::unordered_map<std::uint32_t, Vec2i> textures_;
    std::uint32_t nextId_ = 1;
    std::vector<RecordedDraw> draws_;
};

}  // namespace engine
