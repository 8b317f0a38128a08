#pragma once
// A software drawing surface for procedural art: fills, strokes, gradients, soft shadows,
// clipping and layers, anti-aliased by coverage. Pixels are premultiplied floats while
// drawing; ToImage gives the RGBA8 picture.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/Hash64.h"
#include "engine/render/Image.h"
#include "engine/render/Paint.h"
#include "engine/render/Path.h"
#include "engine/render/Rasterizer.h"

namespace engine {

class Canvas {
public:
    Canvas(int width, int height);
    // A canvas that paints nothing: every command only feeds a hash of what it would draw,
    // so equal hashes mean equal pictures (the key of the picture cache on disk).
    struct FingerprintOnly {};
    Canvas(int width, int height, FingerprintOnly);

    // The hash of the commands so far; nullopt on a drawing canvas, or when the routine read
    // pixels back (its picture then depends on more than its commands).
    std::optional<std::uint64_t> Fingerprint() const;

    // While *flag is set, drawing on this thread does nothing (a worker giving up a picture
    // nobody waits for any more). Null: never.
    static void SetAbortFlag(const std::atomic<bool>* flag);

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
    // True when the command is only hashed (or dropped): the caller returns at once.
    bool Skip(unsigned char op);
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
    bool fingerprinting_ = false;
    mutable bool readBack_ = false;
    Hash64 hash_;
};

}  // namespace engine
