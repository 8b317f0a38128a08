/*
 * Turns rectangles in an object's local space into renderer quads and texts, and keeps the
 * textures that such draws use. A painter serves one canvas: its constructor works out the scale
 * and offset between interface and renderer units, and each draw then goes through Place and Slot,
 * which hands out the next order number. Picture and Made stamp what they return with the current
 * frame, and EndFrame destroys entries whose stamp is too old. Callers should therefore ask for a
 * handle again whenever they draw instead of storing it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/DrawingCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

// Textures unused for this many interface frames are given back.
constexpr std::uint64_t kKeepFrames = 300;
// Longest side of a drawing's texture. Drawing and PixelsFor share it, so a size measured by the
// one is not cut again by the other.
constexpr int kMaxPixels = 4096;

}  // namespace

UiTextures::UiTextures(Renderer& renderer)
    : renderer_(renderer), drawings_(std::make_unique<DrawingCache>(renderer, std::size_t{128} << 20)) {}

// The renderer must still be alive here, because the textures are handed back to it.
UiTextures::~UiTextures() {
    drawings_.reset();
    for (auto& [_, e] : pictures_) renderer_.DestroyTexture(e.texture);
    for (auto& [_, e] : made_) renderer_.DestroyTexture(e.texture);
}

// Caches by the picture's address and holds it only weakly, so the cache never keeps a picture
// alive. A null or empty picture gives a default handle.
TextureHandle UiTextures::Picture(const std::shared_ptr<const engine::Image>& picture) {
    if (!picture || picture->Empty()) return {};
    auto it = pictures_.find(picture.get());
    // The same address may hold a new picture once the old one died.
    if (it != pictures_.end() && it->second.source.expired()) {
        renderer_.DestroyTexture(it->second.texture);
        pictures_.erase(it);
        it = pictures_.end();
    }
    if (it == pictures_.end()) {
        Entry e;
        e.texture = renderer_.CreateTexture(*picture);
        e.source = picture;
        it = pictures_.emplace(picture.get(), e).first;
    }
    it->second.lastUse = frame_;
    return it->second.texture;
}

TextureHandle UiTextures::Drawing(const engine::Drawing& drawing, const Material& material, Vec2i pixels) {
    // Each side is clamped on its own, so a request for 0 by 9000 becomes 1 by 4096 and the
    // proportions may change.
    pixels = {std::clamp(pixels.x, 1, kMaxPixels), std::clamp(pixels.y, 1, kMaxPixels)};
    return drawings_->Get(drawing, material, pixels);
}

// On a hit `make` is not called, so the key has to name everything the picture depends on. An
// empty result is not stored, and the next call tries again.
TextureHandle UiTextures::Made(const std::string& key, const std::function<engine::Image()>& make) {
    auto it = made_.find(key);
    if (it == made_.end()) {
        engine::Image image = make();
        if (image.Empty()) return {};
        Entry e;
        e.texture = renderer_.CreateTexture(image);
        it = made_.emplace(key, e).first;
    }
    it->second.lastUse = frame_;
    return it->second.texture;
}

void UiTextures::EndFrame() {
    ++frame_;
    auto sweep = [&](auto& map) {
        for (auto it = map.begin(); it != map.end();) {
            // An entry last used in frame 10 survives while frame_ is at most 310 and goes when it
            // reaches 311.
            bool dead = frame_ - it->second.lastUse > kKeepFrames;
            // Made entries have no source, and an empty weak_ptr counts as expired; without this
            // type check they would be destroyed at every EndFrame.
            if constexpr (std::is_same_v<std::decay_t<decltype(map)>, decltype(pictures_)>)
                dead = dead || it->second.source.expired();
            if (dead) {
                renderer_.DestroyTexture(it->second.texture);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(pictures_);
    sweep(made_);
}

UiPainter::UiPainter(UiTextures& textures, Canvas& canvas, int firstOrder)
    : textures_(textures), order_(firstOrder) {
    Renderer& r = textures.renderer();
    CanvasViewport vp = r.Viewport();
    Vec2i out = r.OutputSize();
    float perScreenPixel = Screen::width() > 0 ? float(out.x) / float(Screen::width()) : 1.f;
    float sf = canvas.scaleFactor();
    // Goes from interface units to output pixels, then to renderer units: a scale factor of 2, two
    // output pixels per screen pixel and a viewport scale of 4 give 2 * 2 / 4 = 1.
    k_ = vp.scale > 0 ? sf * perScreenPixel / vp.scale : 1.f;
    // Output pixel 0 in renderer units: a viewport offset of 100 at scale 2 gives -50.
    offset_ = {-vp.offset.x / (vp.scale > 0 ? vp.scale : 1.f), -vp.offset.y / (vp.scale > 0 ? vp.scale : 1.f)};
    canvasHeight_ = canvas.rootCanvas().size().y;
    layer_ = kLayerBase + canvas.effectiveSortingOrder();
}

Renderer& UiPainter::renderer() { return textures_.renderer(); }

// Flips y: on a canvas 1000 high, with k_ 1 and no offset, y 900 becomes 100.
Vec2 UiPainter::ToRenderer(Vec2 p) const { return offset_ + Vec2{p.x * k_, (canvasHeight_ - p.y) * k_}; }

// Takes position, rotation and scale back out of the world matrix; a quad has no shear, so any in
// the matrix is lost. Each call uses up an order number through Slot.
Quad UiPainter::Place(const Transform& t, const Rect& local, Color tint) {
    Mat4 m = t.localToWorld();
    Vec3 origin = m.MultiplyPoint({0, 0, 0});
    Vec3 ax = m.MultiplyVector({1, 0, 0});
    Vec3 ay = m.MultiplyVector({0, 1, 0});
    float sx = std::sqrt(ax.x * ax.x + ax.y * ax.y);
    float sy = std::sqrt(ay.x * ay.x + ay.y * ay.y);
    // A mirror shows as a negative cross product and is put on y alone. An object flipped in x has
    // its x axis at 180 degrees, and that turn plus the y flip gives the same picture.
    if (ax.x * ay.y - ax.y * ay.x < 0) sy = -sy;  // mirrored
    float ccw = std::atan2(ax.y, ax.x) * Mathf::Rad2Deg;

    Quad q = Slot(tint);
    q.position = ToRenderer({origin.x, origin.y});
    // The size stays in local units because q.scale carries both the object's scale and k_. For
    // the pivot, x -50 with width 200 gives 0.25, and y -20 with height 100 gives 0.8.
    q.size = {local.width, local.height};
    // The quad's pivot is the object's origin, measured from the rectangle's top-left.
    q.pivot = {local.width != 0 ? -local.x / local.width : 0.f,
               local.height != 0 ? (local.y + local.height) / local.height : 0.f};
    q.rotation = -ccw;  // y flips, so counter-clockwise in interface space is clockwise here
    q.scale = {sx * k_, sy * k_};
    return q;
}

Quad UiPainter::Slot(Color tint) {
    Quad q;
    q.tint = tint.WithAlpha(tint.a * alpha);
    q.layer = layer_;
    q.order = order_++;
    if (clip) {
        // The y flip swaps top and bottom, so the corners are sorted again to keep width and
        // height from going negative.
        Vec2 a = ToRenderer(clip->min()), b = ToRenderer(clip->max());
        q.clip = RectF{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    return q;
}

void UiPainter::Solid(const Transform& t, const Rect& local, Color color) {
    // Leaving before Place means that invisible draws take no order number.
    if (local.Empty() || color.a * alpha <= 0) return;
    renderer().Draw(Place(t, local, color));
}

void UiPainter::Textured(const Transform& t, const Rect& local, TextureHandle texture, RectF source, Color color) {
    if (local.Empty() || color.a * alpha <= 0) return;
    Quad q = Place(t, local, color);
    q.texture = texture;
    q.source = source;
    renderer().Draw(q);
}

void UiPainter::Text(const Transform& t, const Rect& local, std::string_view text, const TextStyle& style, Color tint) {
    if (text.empty() || local.Empty() || tint.a * alpha <= 0) return;
    // Place supplies the pivot point, and the box corner is found by stepping back from it:
    // position 300, pivot 0.25 and width 200 put the left edge at 250.
    Quad q = Place(t, local, tint);
    TextDraw where;
    // The box sits unrotated around the pivot; rotation and scale apply about it.
    where.box = {q.position.x - q.pivot.x * local.width, q.position.y - q.pivot.y * local.height, local.width,
                 local.height};
    where.pivot = q.pivot;
    where.rotation = q.rotation;
    where.scale = q.scale;
    where.tint = q.tint;
    where.layer = q.layer;
    where.order = q.order;
    where.clip = q.clip;
    renderer().DrawText(text, style, where);
}

TextLayout UiPainter::LayoutText(std::string_view text, const TextStyle& style, Vec2 box) {
    return renderer().Text().Layout(text, style, box);
}

Vec2i UiPainter::PixelsFor(const Transform& t, const Rect& local) const {
    Vec3 s = t.lossyScale();
    auto px = [&](float units, float scale) {
        // 50 units at a stepped scale of 2 and k_ 1.5 make 150 pixels; tiny rectangles still get
        // one.
        return std::clamp(int(std::lround(std::fabs(units) * DrawingScaleStep(scale) * k_)), 1, kMaxPixels);
    };
    return {px(local.width, s.x), px(local.height, s.y)};
}

}  // namespace engine::ui
