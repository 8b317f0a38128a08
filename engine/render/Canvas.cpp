/*
 * Rasterises paths into float RGBA layers with premultiplied colour, or, in fingerprint mode,
 * hashes the calls and draws nothing. Fill, Stroke and Shadow each build a coverage mask and pass
 * it to FillMask, which blends it through the current clip. Drawing calls ask Skip first; true
 * means the pixel work is left out, either for hashing or because the thread's abort flag is set.
 * Clips and layers are stacks that must be popped in pairs even then, and the bottom layer becomes
 * the image.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {
// Per thread, not per canvas: it stops every canvas drawn on this thread. The flag must outlive
// its use here. Relaxed loads suffice because it only says to stop and guards no other data.
thread_local const std::atomic<bool>* t_abort = nullptr;

bool Aborted() { return t_abort && t_abort->load(std::memory_order_relaxed); }

// Hashed ahead of the arguments, so a clip and a fill of the same path give different
// fingerprints.
enum Op : unsigned char { kFill = 1, kStroke, kShadow, kMask, kClip, kUnclip, kLayer, kUnlayer, kClear };
}  // namespace

Canvas::Canvas(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    layers_.emplace_back(static_cast<std::size_t>(width_) * height_ * 4, 0.f);
}

// The single empty layer keeps the stack depth the same as in a drawing canvas without allocating
// pixels. The size is hashed because equal calls on another size give another picture.
Canvas::Canvas(int width, int height, FingerprintOnly)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), fingerprinting_(true) {
    layers_.emplace_back();
    hash_.Value(width_);
    hash_.Value(height_);
}

std::optional<std::uint64_t> Canvas::Fingerprint() const {
    // Code that read a pixel got a placeholder and may have drawn differently because of it, so
    // its hash cannot stand for the real picture.
    if (!fingerprinting_ || readBack_) return std::nullopt;
    return hash_.Get();
}

void Canvas::SetAbortFlag(const std::atomic<bool>* flag) { t_abort = flag; }

// Hashing the transform here covers Save and Restore, which are not hashed themselves: they matter
// only through the transform a later call uses.
bool Canvas::Skip(unsigned char op) {
    if (fingerprinting_) {
        hash_.Value(op);
        hash_.Value(transform_);
        return true;
    }
    return Aborted();
}

// Saves the transform only; clips and layers have their own push and pop.
void Canvas::Save() { saved_.push_back(transform_); }

void Canvas::Restore() {
    assert(!saved_.empty() && "Canvas::Restore without a matching Save");
    if (saved_.empty()) return;
    transform_ = saved_.back();
    saved_.pop_back();
}

RectI Canvas::ClipBounds() const { return clips_.empty() ? RectI{0, 0, width_, height_} : clips_.back().bounds; }

// Reading the top clip is enough, as PushClip has already multiplied in the ones below. The caller
// must keep x and y inside the canvas.
float Canvas::ClipAt(int x, int y) const {
    return clips_.empty() ? 1.f : clips_.back().coverage[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::Fill(const Path& path, const Paint& paint, FillRule rule) {
    if (Skip(kFill)) {
        path.HashInto(hash_);
        paint.HashInto(hash_);
        hash_.Value(rule);
        return;
    }
    FillMask(Rasterize(path.Flatten(transform_, kTolerance), ClipBounds(), rule), paint);
}

void Canvas::Stroke(const Path& path, float width, const Paint& paint, LineCap cap) {
    if (Skip(kStroke)) {
        path.HashInto(hash_);
        hash_.Value(width);
        paint.HashInto(hash_);
        hash_.Value(cap);
        return;
    }
    // The path is flattened through the transform first, so the width must be scaled to match:
    // width 3 at mean scale 2 strokes 6 pixels.
    float pixels = width * transform_.MeanScale();
    auto outline = StrokeOutline(path.Flatten(transform_, kTolerance), pixels, cap, kTolerance);
    FillMask(Rasterize(outline, ClipBounds(), FillRule::NonZero), paint);
}

void Canvas::Shadow(const Path& path, Color color, float blur, Vec2 offset) {
    if (Skip(kShadow)) {
        path.HashInto(hash_);
        hash_.Value(color);
        hash_.Value(blur);
        hash_.Value(offset);
        return;
    }
    // The offset turns and scales with the drawing but ignores its translation, which the
    // transform on the right already applies.
    Affine2 m = Affine2::Translate(transform_.ApplyVector(offset)) * transform_;
    // Rasterised over the whole canvas and not just the clip, since a shape outside the clip can
    // still blur into it.
    RectI all{0, 0, width_, height_};
    CoverageMask mask = Rasterize(path.Flatten(m, kTolerance), all);
    float sigma = blur * transform_.MeanScale();
    // A blur under half a pixel is skipped and the shadow keeps its sharp edge: blur 4 at scale
    // 0.1 is only 0.4.
    if (sigma >= 0.5f) mask = Blur(mask, sigma, ClipBounds());
    FillMask(mask, Paint::Solid(color));
}

// Fill, Stroke and Shadow return before this point when fingerprinting, so only masks passed in
// directly are hashed by value. When drawing, this is a second chance to stop after a long
// rasterisation.
void Canvas::FillMask(const CoverageMask& mask, const Paint& paint) {
    if (Skip(kMask)) {
        hash_.Value(mask.bounds);
        hash_.Value(mask.values.size());
        if (!mask.values.empty()) hash_.Bytes(mask.values.data(), mask.values.size() * sizeof(float));
        paint.HashInto(hash_);
        return;
    }
    RectI area = mask.bounds.Intersect(ClipBounds());
    if (area.Empty()) return;
    std::vector<float>& px = Target();
    Affine2 inverse = transform_.Inverse();
    bool solid = paint.IsSolid();
    Premul color = paint.SolidColor();
    std::vector<Premul> span(solid ? 0 : static_cast<std::size_t>(area.w));
    for (int y = area.y; y < area.Bottom(); ++y) {
        // The mask is indexed from its own corner, the clip from the canvas's. For a mask at (10,
        // 5) of width 20, pixel (12, 6) is value 1 * 20 + 2 = 22.
        const float* cov = &mask.values[static_cast<std::size_t>(y - mask.bounds.y) * mask.bounds.w + (area.x - mask.bounds.x)];
        const float* clip = clips_.empty() ? nullptr : &clips_.back().coverage[static_cast<std::size_t>(y) * width_ + area.x];
        if (!solid) paint.SampleSpan(inverse, area.x, y, area.w, span.data());
        float* d = &px[(static_cast<std::size_t>(y) * width_ + area.x) * 4];
        for (int i = 0; i < area.w; ++i, d += 4) {
            float c = cov[i];
            if (clip) c *= clip[i];
            if (c <= 0.f) continue;
            const Premul& s = solid ? color : span[static_cast<std::size_t>(i)];
            float sa = s.a * c;
            if (sa <= 0.f) continue;
            // Source-over on premultiplied colour: opaque white at coverage 0.5 over opaque black
            // adds 0.5 and keeps half of the black, giving grey 0.5 with alpha 1.
            float keep = 1.f - sa;
            d[0] = s.r * c + d[0] * keep;
            d[1] = s.g * c + d[1] * keep;
            d[2] = s.b * c + d[2] * keep;
            d[3] = sa + d[3] * keep;
        }
    }
}

void Canvas::PushClip(const Path& path, FillRule rule) {
    if (Skip(kClip)) {
        path.HashInto(hash_);
        hash_.Value(rule);
        // An entry is pushed even when nothing is rasterised, so that the matching PopClip removes
        // this one and not an outer clip.
        clips_.push_back({{}, ClipBounds()});
        return;
    }
    CoverageMask mask = Rasterize(path.Flatten(transform_, kTolerance), ClipBounds(), rule);
    Clip clip{std::vector<float>(static_cast<std::size_t>(width_) * height_, 0.f), mask.bounds};
    for (int y = mask.bounds.y; y < mask.bounds.Bottom(); ++y) {
        for (int x = mask.bounds.x; x < mask.bounds.Right(); ++x) {
            // Coverages multiply: two soft edges of 0.5 leave 0.25. ClipAt still reads the
            // enclosing clip, because the new one is pushed only after the loop.
            clip.coverage[static_cast<std::size_t>(y) * width_ + x] = mask.At(x, y) * ClipAt(x, y);
        }
    }
    clips_.push_back(std::move(clip));
}

void Canvas::PopClip() {
    assert(!clips_.empty() && "Canvas::PopClip without a matching PushClip");
    // Called just to record the pop in the hash; the entry is removed whatever it returns.
    Skip(kUnclip);
    if (!clips_.empty()) clips_.pop_back();
}

void Canvas::PushLayer() {
    if (Skip(kLayer)) {
        layers_.emplace_back();
        return;
    }
    layers_.emplace_back(static_cast<std::size_t>(width_) * height_ * 4, 0.f);
}

namespace {
// A filter is code: it is named by its type and by what it gives for a few probe colours at
// the corners and centre of the canvas.
void HashFilter(Hash64& hash, const Canvas::ColorFilter& filter, const Affine2& inverse, int width, int height) {
    hash.Value(bool(filter));
    if (!filter) return;
    hash.Text(filter.target_type().name());
    constexpr Color kProbes[] = {{1.f, 1.f, 1.f, 1.f}, {0.9f, 0.2f, 0.1f, 1.f}, {0.1f, 0.6f, 0.3f, 0.5f},
                                 {0.2f, 0.3f, 0.95f, 0.8f}, {0.f, 0.f, 0.f, 1.f}};
    const Vec2 spots[] = {{0.5f, 0.5f}, {width - 0.5f, 0.5f}, {0.5f, height - 0.5f}, {width - 0.5f, height - 0.5f},
                          {width * 0.5f, height * 0.5f}, {width * 0.3f, height * 0.7f}};
    for (const Vec2& spot : spots) {
        // Values captured by a filter reach the hash only through these results. Each of the 6
        // spots is tried with 5 colours, so a filter runs 30 times here and should not depend on
        // call count.
        for (const Color& c : kProbes) hash.Value(filter(c, inverse.Apply(spot)));
    }
}
}  // namespace

void Canvas::PopLayer(float opacity, const ColorFilter& filter) {
    assert(layers_.size() > 1 && "Canvas::PopLayer without a matching PushLayer");
    if (layers_.size() < 2) return;
    if (Skip(kUnlayer)) {
        hash_.Value(opacity);
        HashFilter(hash_, filter, transform_.Inverse(), width_, height_);
        layers_.pop_back();
        return;
    }
    // Moved out before pop_back, which would destroy the pixels. The reference to the layer below
    // is taken after it.
    std::vector<float> top = std::move(layers_.back());
    layers_.pop_back();
    std::vector<float>& below = layers_.back();
    Affine2 inverse = transform_.Inverse();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
            float a = top[i + 3];
            if (a <= 0.f) continue;
            Premul s{top[i], top[i + 1], top[i + 2], a};
            if (filter) {
                // Filters see straight colour, so alpha is divided out; the skip above rules out
                // division by zero. The position is the pixel's centre mapped back through the
                // transform in force now, not the one at PushLayer.
                Color straight{s.r / a, s.g / a, s.b / a, a};
                s = ToPremul(filter(straight, inverse.Apply({x + 0.5f, y + 0.5f})));
            }
            // Opacity scales colour and alpha alike: an opaque layer pixel at 0.25 leaves 0.75 of
            // what lies below. No clip is applied at this stage.
            float k = opacity, keep = 1.f - s.a * k;
            below[i] = s.r * k + below[i] * keep;
            below[i + 1] = s.g * k + below[i + 1] * keep;
            below[i + 2] = s.b * k + below[i + 2] * keep;
            below[i + 3] = s.a * k + below[i + 3] * keep;
        }
    }
}

void Canvas::Clear(Color color) {
    if (Skip(kClear)) {
        hash_.Value(color);
        return;
    }
    // Replaces pixels instead of blending, and ignores the clip.
    Premul p = ToPremul(color);
    std::vector<float>& px = Target();
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = p.r; px[i + 1] = p.g; px[i + 2] = p.b; px[i + 3] = p.a;
    }
}

Color Canvas::PixelAt(int x, int y) const {
    if (fingerprinting_ || layers_.back().empty()) {
        // Makes Fingerprint return nothing from now on, as the caller's next steps may depend on a
        // pixel that was never drawn.
        readBack_ = true;
        return colors::Clear;
    }
    // Reads the top layer alone, without what lies beneath it; x and y must be inside the canvas.
    const float* p = &layers_.back()[(static_cast<std::size_t>(y) * width_ + x) * 4];
    if (p[3] <= 0.f) return colors::Clear;
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Image Canvas::ToImage() const {
    if (layers_.front().empty()) return Image(width_, height_);
    Image img(width_, height_);
    // Only the bottom layer is exported, so a layer still open is left out until PopLayer merges
    // it.
    const std::vector<float>& px = layers_.front();
    for (int y = 0; y < height_; ++y) {
        Color8* row = img.Row(y);
        for (int x = 0; x < width_; ++x) {
            const float* p = &px[(static_cast<std::size_t>(y) * width_ + x) * 4];
            float a = std::clamp(p[3], 0.f, 1.f);
            if (a <= 0.f) { row[x] = {}; continue; }
            // Undoes the premultiplication before rounding to bytes: red 0.25 at alpha 0.5 is
            // stored as red 0.5.
            float inv = 1.f / a;
            row[x] = {UnitToByte(p[0] * inv), UnitToByte(p[1] * inv), UnitToByte(p[2] * inv), UnitToByte(a)};
        }
    }
    return img;
}

}  // namespace engine
