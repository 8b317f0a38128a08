#pragma once
// What a graphic draws with: turns rectangles in an object's local interface space into the
// renderer's quads and texts (y-down canvas units), applying canvas-group alpha, the clip of
// the masks above and the canvas's place in the draw order. It also keeps the textures the
// interface makes from pictures, procedural drawings and masked fills, per renderer.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Quad.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {
class Image;
class Material;
class Renderer;
class Transform;
class DrawingCache;
struct Drawing;
float DrawingScaleStep(float scale);  // DrawingCache.h
}  // namespace engine

namespace engine::ui {

class Canvas;

// Textures the interface owns on one renderer.
class UiTextures {
public:
    explicit UiTextures(Renderer& renderer);
    ~UiTextures();
    UiTextures(const UiTextures&) = delete;
    UiTextures& operator=(const UiTextures&) = delete;

    Renderer& renderer() { return renderer_; }
    TextureHandle Picture(const std::shared_ptr<const engine::Image>& picture);
    TextureHandle Drawing(const engine::Drawing& drawing, const Material& material, Vec2i pixels);
    // The procedural-drawing cache behind Drawing, for graphics that size pictures themselves.
    DrawingCache& drawings() { return *drawings_; }
    // A picture made on demand and kept under `key` (masked fills).
    TextureHandle Made(const std::string& key, const std::function<engine::Image()>& make);
    // Drops what went unused for a while; called once per interface frame.
    void EndFrame();

private:
    struct Entry {
        TextureHandle texture;
        std::weak_ptr<const engine::Image> source;  // pictures only
        std::uint64_t lastUse = 0;
    };
    Renderer& renderer_;
    std::unique_ptr<DrawingCache> drawings_;
    std::unordered_map<const engine::Image*, Entry> pictures_;
    std::unordered_map<std::string, Entry> made_;
    std::uint64_t frame_ = 0;
};

// Lives beside the drawing cache; particles step their picture sizes with it too.
using engine::DrawingScaleStep;

class UiPainter {
public:
    // Renderer draw layer of canvas sorting order 0; interface canvases draw above the world.
    static constexpr int kLayerBase = 1 << 20;

    // Draws get orders from `firstOrder` up, so canvases sharing a sorting order stack in
    // the order they are painted.
    UiPainter(UiTextures& textures, Canvas& canvas, int firstOrder = 0);
    int nextOrder() const { return order_; }

    Renderer& renderer();
    UiTextures& textures() { return textures_; }

    // Set by the render pass for each graphic.
    float alpha = 1.f;
    std::optional<Rect> clip;  // canvas space

    void Solid(const Transform& t, const Rect& local, Color color);
    // `source` is in texels, y down; empty = the whole texture.
    void Textured(const Transform& t, const Rect& local, TextureHandle texture, RectF source, Color color);
    void Text(const Transform& t, const Rect& local, std::string_view text, const TextStyle& style, Color tint);
    // Text measuring with the renderer's fonts, in canvas units.
    TextLayout LayoutText(std::string_view text, const TextStyle& style, Vec2 box);

    // A quad at this graphic's place in the draw order (layer, order, clip, group alpha in
    // its tint) for graphics that place their own quads, such as particles.
    Quad Slot(Color tint);

    // Renderer pixels a local rectangle of `t` covers (for rasterizing drawings sharply).
    Vec2i PixelsFor(const Transform& t, const Rect& local) const;
    // Interface canvas point → renderer canvas point.
    Vec2 ToRenderer(Vec2 canvasPoint) const;
    float unitsToRenderer() const { return k_; }

private:
    Quad Place(const Transform& t, const Rect& local, Color tint);

    UiTextures& textures_;
    float k_ = 1.f;   // interface canvas unit → renderer canvas unit
    Vec2 offset_;     // renderer point of the interface canvas's top-left corner
    float canvasHeight_ = 0;
    int layer_ = kLayerBase;
    int order_ = 0;
};

}  // namespace engine::ui
