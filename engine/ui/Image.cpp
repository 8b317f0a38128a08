/*
 * Draws an image component from a picture, a drawing, a ready texture or, with none set, plain
 * colour. The source setters replace one another, and Paint fits the rectangle, obtains a texture
 * and trims it to the fill amount. Straight fills shrink the rectangle and texel region together;
 * radial fills keep the rectangle and draw a cached copy cut by RadialMask.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace engine::ui {
namespace {

std::uint64_t NextSerial() {
    static std::uint64_t serial = 0;
    return ++serial;
}

// Radial fills are cut at this many steps per turn, so a running timer reuses textures.
constexpr int kRadialSteps = 720;

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetPicture(std::shared_ptr<const engine::Image> picture) {
    ClearSource();
    picture_ = std::move(picture);
    // A fresh serial keeps radial cuts cached for an earlier picture from being used for this one.
    pictureSerial_ = NextSerial();
}

void Image::SetDrawing(Drawing drawing) {
    ClearSource();
    drawing_ = std::move(drawing);
}

void Image::SetTexture(TextureHandle texture, Vec2 size) {
    ClearSource();
    texture_ = texture;
    textureSize_ = size;
}

// SetPicture, SetDrawing and SetTexture start with this, so at most one source is set and the
// order in which nativeSize and Paint test them does not matter.
void Image::ClearSource() {
    picture_.reset();
    drawing_.reset();
    texture_ = {};
    textureSize_ = {};
}

Vec2 Image::nativeSize() const {
    if (picture_) return {float(picture_->Width()), float(picture_->Height())};
    if (drawing_) return drawing_->size;
    if (texture_) return textureSize_;
    return {};
}

void Image::SetNativeSize() {
    Vec2 n = nativeSize();
    if (n.x <= 0 || n.y <= 0) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchors(rt.anchorMin(), rt.anchorMin());  // a fixed size needs collapsed anchors
    rt.SetSizeDelta(n);
}

void Image::Paint(UiPainter& painter) {
    const bool filled = type == ImageType::Filled;
    if (filled && fillAmount_ <= 0) return;
    Rect r = rectTransform().rect();
    Vec2 native = nativeSize();
    if (preserveAspect && native.x > 0 && native.y > 0 && !r.Empty()) {
        // The smaller ratio fits the whole image: a 50 x 50 source in a 200 x 100 rectangle scales
        // by 2 to 100 x 100, centred with 50 free on each side.
        float s = std::min(r.width / native.x, r.height / native.y);
        Vec2 fit = native * s;
        r = {r.x + (r.width - fit.x) * 0.5f, r.y + (r.height - fit.y) * 0.5f, fit.x, fit.y};
    }
    if (r.Empty()) return;
    const Transform& t = transform();
    Color c = EffectiveColor();

    TextureHandle tex;
    Vec2 texSize;
    Vec2i pixels = painter.PixelsFor(t, r);
    UiTextures& textures = painter.textures();
    if (picture_) {
        tex = textures.Picture(picture_);
        texSize = native;
    } else if (drawing_) {
        tex = textures.Drawing(*drawing_, material_, pixels);
        texSize = {float(pixels.x), float(pixels.y)};
    } else if (texture_) {
        tex = texture_;
        texSize = textureSize_;
    }

    RectF source{0, 0, texSize.x, texSize.y};
    if (filled && fillAmount_ < 1 && fillMethod == FillMethod::Horizontal) {
        float w = r.width * fillAmount_;
        // Origin 1 fills from the right, so rectangle and texel region both move by the part left
        // out.
        if (fillOrigin == 1) r.x += r.width - w;
        r.width = w;
        float sw = source.w * fillAmount_;
        if (fillOrigin == 1) source.x += source.w - sw;
        source.w = sw;
    } else if (filled && fillAmount_ < 1 && fillMethod == FillMethod::Vertical) {
        float h = r.height * fillAmount_;
        if (fillOrigin == 1) r.y += r.height - h;
        r.height = h;
        float sh = source.h * fillAmount_;
        // With 200 texels at 0.25, origin 0 keeps the lowest 50, rows 150 to 199.
        if (fillOrigin != 1) source.y += source.h - sh;  // texels run top down
        source.h = sh;
    } else if (filled && fillAmount_ < 1 && fillMethod == FillMethod::Radial360 && (picture_ || drawing_ || !texture_)) {
        // Steps are half a degree: 0.3333 gives step 240. Amounts that round to step 0 draw
        // nothing.
        int step = int(std::lround(fillAmount_ * kRadialSteps));
        if (step <= 0) return;
        float amount = float(step) / kRadialSteps;
        char key[160];
        if (picture_) {
            std::snprintf(key, sizeof key, "radial/pic%llu/%d/%d/%d", (unsigned long long)pictureSerial_, step,
                          fillOrigin, fillClockwise);
        } else {
            // The size is part of the key because the drawing or plain white is made at that pixel
            // size; a picture is cut at its own size, so its key has none.
            std::snprintf(key, sizeof key, "radial/%dx%d/%d/%d/%d/", pixels.x, pixels.y, step, fillOrigin,
                          fillClockwise);
        }
        std::string fullKey = key;
        if (drawing_) fullKey += drawing_->name + '#' + material_.CacheKey();
        tex = textures.Made(fullKey, [&] {
            engine::Image src;
            if (picture_) src = *picture_;
            else if (drawing_) src = RenderDrawing(*drawing_, material_, pixels);
            else src = engine::Image(pixels.x, pixels.y, {255, 255, 255, 255});
            return RadialMask(src, amount, fillOrigin, fillClockwise);
        });
        texSize = picture_ ? native : Vec2{float(pixels.x), float(pixels.y)};
        source = {0, 0, texSize.x, texSize.y};
        if (!tex) return;
    }

    if (tex) painter.Textured(t, r, tex, source, c);
    else painter.Solid(t, r, c);
}

engine::Image RadialMask(const engine::Image& source, float amount, int origin, bool clockwise) {
    engine::Image out = source;
    if (amount >= 1.f) return out;
    const float start[4] = {-90.f, 0.f, 90.f, 180.f};  // bottom, right, top, left (y up)
    float startDeg = start[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.f;
    float cx = source.Width() * 0.5f, cy = source.Height() * 0.5f;
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x) {
            // Measured from pixel centres, with y flipped so that angles grow counter-clockwise.
            float dx = x + 0.5f - cx, dy = cy - (y + 0.5f);
            float r = std::sqrt(dx * dx + dy * dy);
            float theta = std::atan2(dy, dx) * Mathf::Rad2Deg;
            float delta = clockwise ? startDeg - theta : theta - startDeg;
            // The double fmod brings negative angles into 0 to 360: clockwise from the bottom, a
            // pixel straight to the right gives -90 - 0, which becomes 270.
            delta = std::fmod(std::fmod(delta, 360.f) + 360.f, 360.f);
            // Signed angle to the nearer edge of the wedge, positive inside.
            float s = delta <= sweep ? std::min(delta, sweep - delta) : -std::min(delta - sweep, 360.f - delta);
            // Angle times radius is the distance to the edge along the arc, in pixels, so alpha
            // fades over one pixel: half on the edge, full from half a pixel inside.
            float coverage = Mathf::Clamp01(0.5f + s * Mathf::Deg2Rad * std::max(r, 0.5f));
            Color8 p = out.At(x, y);
            p.a = static_cast<std::uint8_t>(std::lround(p.a * coverage));
            out.Set(x, y, p);
        }
    }
    return out;
}

}  // namespace engine::ui
