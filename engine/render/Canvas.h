#pragma once
// A software drawing surface for procedural art: fills, strokes, gradients, soft shadows,
// clipping and layers, anti-aliased by coverage. Pixels are premultiplied floats while
// drawing; ToImage gives the RGBA8 picture.
#include <functional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Canvas {
public:
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // The current transform maps drawing units to pixels. Save/Restore nest.
    void Save();
    void Restore();
    const Affine2& Transform() const { return transform_; }
    void SetTransform(const Affine2& m) { transform_ = m; }
    void Concat(const Affine2& m) { transform_ = transform_ * m; }
    void Translate(Vec2 t) { Concat(Affine2::Translate(t)); }
    void Scale(float sx, float sy) { Concat(Affine2::Scale(sx, sy)); }
    void Rotate(float degrees) { Concat(Affine2::Rotate(degrees)); }

    void Fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
    // Width in drawing units; joins are round.
    void Stroke(const Path& path, float width, const Paint& paint, LineCap cap = LineCap::Round);
    // A blurred copy of the shape under what follows; blur (standard deviation) and offset are
    // in drawing units.
    void Shadow(const Path& path, Color color, float blur, Vec2 offset = {});
    // Composites `paint` through a mask in pixel coordinates.
    void FillMask(const CoverageMask& mask, const Paint& paint);

    // Later drawing only lands inside the path (intersected with any outer clip).
    void PushClip(const Path& path, FillRule rule = FillRule::NonZero);
    void PopClip();

    // Drawing goes to a fresh transparent layer until PopLayer composites it onto the one
    // below, after an optional colour filter (straight colour in, straight colour out, with
    // the pixel's position in drawing units at the time of the call).
    using ColorFilter = std::function<Color(const Color&, Vec2)>;
    void PushLayer();
    void PopLayer(float opacity = 1.f, const ColorFilter& filter = {});

    void Clear(Color color = colors::Clear);
    Color PixelAt(int x, int y) const;  // straight alpha, of the current layer
    Image ToImage() const;              // of the bottom layer

    // Pixel-space flattening tolerance.
    static constexpr float kTolerance = 0.1f;

private:
    std::vector<float>& Target() { return layers_.back(); }
    RectI ClipBounds() const;
    float ClipAt(int x, int y) const;

    int width_;
    int height_;
    Affine2 transform_;
    std::vector<Affine2> saved_;
    std::vector<std::vector<float>> layers_;  // 4 floats per pixel, premultiplied
    struct Clip {
        std::vector<float> coverage;  // full canvas
        RectI bounds;
    };
    std::vector<Clip> clips_;
};

}  // namespace engine
