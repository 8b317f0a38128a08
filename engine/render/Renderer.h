#pragma once
// The renderer interface. A frame queues quads and texts between BeginFrame and EndFrame;
// EndFrame sorts them by (layer, order in layer, submission) and draws them onto the
// reference canvas, which the back end scales into its output with letterboxing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/CanvasViewport.h"
#include "engine/render/Image.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Quad.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

class PendingPicture;
class TextRenderer;

// Where a text goes: laid out in `box`, then rotated and scaled about `pivot` (0..1 of the box).
struct TextDraw {
    RectF box;
    Vec2 pivot{0.5f, 0.5f};
    float rotation = 0.f;
    Vec2 scale{1.f, 1.f};
    Color tint = colors::White;
    int layer = 0;
    int order = 0;
    std::optional<RectF> clip;
};

struct FrameStats {
    int quads = 0;      // drawn in the last frame
    int texts = 0;      // of which texts
    std::uint64_t frame = 0;
};

class Renderer {
public:
    static constexpr Vec2 kPortraitCanvas{1080.f, 1920.f};
    static constexpr Vec2 kLandscapeCanvas{1920.f, 1080.f};

    explicit Renderer(Vec2 canvasSize = kPortraitCanvas);
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Vec2 CanvasSize() const { return canvas_; }
    void SetCanvasSize(Vec2 size) { canvas_ = size; }
    virtual Vec2i OutputSize() const = 0;
    CanvasViewport Viewport() const { return FitCanvas(canvas_, OutputSize()); }

    virtual TextureHandle CreateTexture(const Image& image) = 0;
    // Replaces the pixels; the size may change.
    virtual bool UpdateTexture(TextureHandle texture, const Image& image) = 0;
    virtual void DestroyTexture(TextureHandle texture) = 0;
    virtual Vec2i TextureSize(TextureHandle texture) const = 0;
    virtual std::size_t TextureCount() const = 0;
    // A texture of this size whose pixels come later (UpdateTexture or SetPending).
    virtual TextureHandle ReserveTexture(Vec2i size);

    // The texture's pixels are still being drawn: EndFrame fills it before drawing a frame
    // that shows it, and fills it in passing once the picture is ready.
    void SetPending(TextureHandle texture, std::shared_ptr<PendingPicture> picture);
    void DropPending(TextureHandle texture);
    // Fills the texture now if its pixels are pending (for readers outside a frame).
    void FinishPending(TextureHandle texture);
    std::size_t PendingCount() const { return pending_.size(); }

    void BeginFrame(Color clear = colors::Black);
    void Draw(const Quad& quad);
    void DrawText(std::string_view text, const TextStyle& style, const TextDraw& where);
    void EndFrame();
    // Shows the frame (a window back end swaps buffers). Read pixels before this.
    virtual void Present() {}
    // The output as EndFrame left it, or nullopt for back ends without pixels.
    virtual std::optional<Image> ReadPixels() = 0;

    // The full-screen pass run over every frame after it is drawn, while Active().
    void SetPostEffect(const PostEffectSettings& settings) { post_ = settings; }
    const PostEffectSettings& PostEffect() const { return post_; }

    TextRenderer& Text();
    // Counts BeginFrame calls; caches keep what the current frame uses.
    std::uint64_t FrameIndex() const { return frame_; }
    const FrameStats& LastFrame() const { return stats_; }

protected:
    virtual void BeginPass(Color clear) = 0;
    virtual void DrawQuad(const Quad& quad) = 0;
    // The quad paints every pixel of the canvas opaquely, so nothing under it shows. False
    // when unsure. With pixelsPending, whether it could once its texture's pixels are in.
    virtual bool CoversCanvas(const Quad&, bool /*pixelsPending*/) const { return false; }
    virtual void EndPass() {}
    // Runs the post effect over the drawn frame; back ends without pixels do nothing.
    virtual void PostPass(const PostEffectSettings&) {}
    // Back ends call this first in their destructor: the text cache gives its textures back
    // while the back end still exists.
    void ReleaseText();

private:
    // Fills the pending textures of the sorted queue's shown quads; the index of the first
    // quad that shows (all below an opaque full-canvas quad are hidden).
    std::size_t FinishShownPictures();

private:
    struct Queued {
        Quad quad;
        std::uint32_t sequence;
        bool text;
    };
    Vec2 canvas_;
    std::vector<Queued> queue_;
    Color clear_ = colors::Black;
    bool inFrame_ = false;
    std::uint64_t frame_ = 0;
    FrameStats stats_;
    PostEffectSettings post_;
    std::unique_ptr<TextRenderer> text_;
    std::unordered_map<std::uint32_t, std::shared_ptr<PendingPicture>> pending_;
};

}  // namespace engine
