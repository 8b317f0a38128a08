#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SdlTexture {
    SDL_Texture* texture = nullptr;
    Vec2i size;
    bool opaque = false;  // every pixel has full alpha: drawn without blending when untinted
};

bool IsOpaque(const Image& image) {
    const Color8* p = image.Data();
    for (std::size_t i = 0, n = static_cast<std::size_t>(image.Width()) * image.Height(); i < n; ++i) {
        if (p[i].a != 255) return false;
    }
    return !image.Empty();
}

// Textures are kept in the renderer's native layout so blits need no conversion.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

bool Upload(SDL_Texture* texture, const Image& image) {
    int access = SDL_TEXTUREACCESS_STATIC;
    SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr);
    if (access == SDL_TEXTUREACCESS_STREAMING) {
        // Converted straight into the texture's own memory.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
        const bool ok = SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Width() * 4,
                                          kTextureFormat, pixels, pitch) == 0;
        SDL_UnlockTexture(texture);
        return ok;
    }
    // Reused: a fresh buffer for a full-screen picture costs more in page faults than the copy.
    static std::vector<Uint32> converted;
    converted.resize(static_cast<std::size_t>(image.Width()) * image.Height());
    if (SDL_ConvertPixels(image.Width(), image.Height(), SDL_PIXELFORMAT_RGBA32, image.Data(), image.Width() * 4,
                          kTextureFormat, converted.data(), image.Width() * 4) != 0) {
        return false;
    }
    return SDL_UpdateTexture(texture, nullptr, converted.data(), image.Width() * 4) == 0;
}


}  // namespace

struct SdlRenderer::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    std::unordered_map<std::uint32_t, SdlTexture> textures;
    std::uint32_t nextId = 1;
    SDL_Texture* white = nullptr;  // for rotated solid quads
    SDL_Texture* post = nullptr;   // a window's frame after the post effect
    Vec2i postSize{};
    std::vector<Color8> postPixels;
    Color letterbox = colors::Black;
    CanvasViewport viewport;
    SDL_Rect canvasArea{};
    SDL_Rect currentClip{};
    bool software = false;

    SDL_Texture* MakeTexture(const Image& image) {
        static const Image kBlank(1, 1);
        const Image& pixels = image.Empty() ? kBlank : image;
        // A software renderer's streaming texture is a plain surface that can be written in
        // place; an accelerated one would keep a second copy in memory.
        SDL_Texture* t = SDL_CreateTexture(renderer, kTextureFormat, software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                           pixels.Width(), pixels.Height());
        if (!t) {
            Log::Error(std::string("Cannot create a texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (!Upload(t, pixels)) Log::Error(std::string("Cannot fill a texture: ") + SDL_GetError());
        return t;
    }

    bool Finish() {
        if (!renderer) return false;
        SDL_RendererInfo info{};
        software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        white = MakeTexture(Image(1, 1, {255, 255, 255, 255}));
        return white != nullptr;
    }
};

SdlRenderer::SdlRenderer(Vec2 canvas) : Renderer(canvas), impl_(std::make_unique<Impl>()) {}

SdlRenderer::~SdlRenderer() {
    ReleaseText();
    for (auto& [id, t] : impl_->textures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (impl_->white) SDL_DestroyTexture(impl_->white);
    if (impl_->post) SDL_DestroyTexture(impl_->post);
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->surface) SDL_FreeSurface(impl_->surface);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenWindow(const WindowOptions& options) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(options.canvas));
    Impl& im = *r->impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    im.videoStarted = true;
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    im.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                                 options.size.y, flags);
    if (!im.window) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    if (!options.software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        im.renderer = SDL_CreateRenderer(im.window, -1, rflags);
        if (!im.renderer) Log::Warning(std::string("No accelerated renderer, using software: ") + SDL_GetError());
    }
    if (!im.renderer) im.renderer = SDL_CreateRenderer(im.window, -1, SDL_RENDERER_SOFTWARE);
    if (!im.Finish()) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(im.renderer, &info) == 0) Log::Info(std::string("Renderer: ") + info.name);
    return r;
}

std::unique_ptr<SdlRenderer> SdlRenderer::OpenOffscreen(Vec2i size, Vec2 canvas) {
    std::unique_ptr<SdlRenderer> r(new SdlRenderer(canvas));
    Impl& im = *r->impl_;
    im.surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(size.x, 1), std::max(size.y, 1), 32, kTextureFormat);
    if (!im.surface) {
        Log::Error(std::string("Cannot create the off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    im.renderer = SDL_CreateSoftwareRenderer(im.surface);
    if (!im.Finish()) {
        Log::Error(std::string("Cannot create the off-screen renderer: ") + SDL_GetError());
        return nullptr;
    }
    return r;
}

Vec2i SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}

TextureHandle SdlRenderer::CreateTexture(const Image& image) {
    SDL_Texture* t = impl_->MakeTexture(image);
    if (!t) return {};
    TextureHandle h{impl_->nextId++};
    impl_->textures[h.id] = {t, {image.Width(), image.Height()}, IsOpaque(image)};
    return h;
}

TextureHandle SdlRenderer::ReserveTexture(Vec2i size) {
    // The SDL texture is made with its first pixels: making one clears its memory, which
    // costs as much as filling it.
    TextureHandle h{impl_->nextId++};
    impl_->textures[h.id] = {nullptr, {std::max(size.x, 1), std::max(size.y, 1)}, false};
    return h;
}

bool SdlRenderer::UpdateTexture(TextureHandle texture, const Image& image) {
    auto it = impl_->textures.find(texture.id);
    if (it == impl_->textures.end()) return false;
    SdlTexture& t = it->second;
    if (t.texture && t.size == Vec2i{image.Width(), image.Height()} && !image.Empty()) {
        t.opaque = IsOpaque(image);
        return Upload(t.texture, image);
    }
    SDL_Texture* fresh = impl_->MakeTexture(image);
    if (!fresh) return false;
    if (t.texture) SDL_DestroyTexture(t.texture);
    t = {fresh, {image.Width(), image.Height()}, IsOpaque(image)};
    return true;
}

void SdlRenderer::DestroyTexture(TextureHandle texture) {
    auto it = impl_->textures.find(texture.id);
    if (it == impl_->textures.end()) return;
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    impl_->textures.erase(it);
}

Vec2i SdlRenderer::TextureSize(TextureHandle texture) const {
    auto it = impl_->textures.find(texture.id);
    return it == impl_->textures.end() ? Vec2i{} : it->second.size;
}

std::size_t SdlRenderer::TextureCount() const { return impl_->textures.size(); }

void SdlRenderer::SetLetterboxColor(Color color) { impl_->letterbox = color; }
bool SdlRenderer::IsWindowed() const { return impl_->window != nullptr; }
SDL_Window* SdlRenderer::NativeWindow() const { return impl_->window; }
SDL_Renderer* SdlRenderer::NativeRenderer() const { return impl_->renderer; }

void SdlRenderer::BeginPass(Color clear) {
    Impl& im = *impl_;
    im.viewport = Viewport();
    im.canvasArea = {im.viewport.area.x, im.viewport.area.y, im.viewport.area.w, im.viewport.area.h};
    SDL_RenderSetClipRect(im.renderer, nullptr);
    SDL_SetRenderDrawBlendMode(im.renderer, SDL_BLENDMODE_NONE);
    // Bars only where the canvas leaves some: a full-screen fill costs a software target
    // as much as a picture.
    const Vec2i out = OutputSize();
    if (im.canvasArea.x > 0 || im.canvasArea.y > 0 || im.canvasArea.w < out.x || im.canvasArea.h < out.y) {
        Color8 bars = im.letterbox.ToBytes();
        SDL_SetRenderDrawColor(im.renderer, bars.r, bars.g, bars.b, bars.a);
        SDL_RenderClear(im.renderer);
    }
    Color8 c = clear.ToBytes();
    SDL_SetRenderDrawColor(im.renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(im.renderer, &im.canvasArea);
    SDL_SetRenderDrawBlendMode(im.renderer, SDL_BLENDMODE_BLEND);
    im.currentClip = im.canvasArea;
    SDL_RenderSetClipRect(im.renderer, &im.currentClip);
}

void SdlRenderer::DrawQuad(const Quad& q) {
    Impl& im = *impl_;
    const CanvasViewport& v = im.viewport;

    // Nothing outside the canvas reaches the letterbox bars.
    SDL_Rect clip = im.canvasArea;
    if (q.clip) {
        RectF c = v.ToOutput(*q.clip);
        int x0 = static_cast<int>(std::lround(c.x)), y0 = static_cast<int>(std::lround(c.y));
        int x1 = static_cast<int>(std::lround(c.Right())), y1 = static_cast<int>(std::lround(c.Bottom()));
        SDL_Rect mapped{x0, y0, x1 - x0, y1 - y0};
        if (!SDL_IntersectRect(&clip, &mapped, &clip)) return;
    }
    if (!SDL_RectEquals(&clip, &im.currentClip)) {
        im.currentClip = clip;
        SDL_RenderSetClipRect(im.renderer, &im.currentClip);
    }

    float w = q.size.x * std::abs(q.scale.x) * v.scale;
    float h = q.size.y * std::abs(q.scale.y) * v.scale;
    if (w <= 0.f || h <= 0.f || q.tint.a <= 0.f) return;
    float px = q.scale.x < 0.f ? 1.f - q.pivot.x : q.pivot.x;
    float py = q.scale.y < 0.f ? 1.f - q.pivot.y : q.pivot.y;
    Vec2 at = v.ToOutput(q.position);
    SDL_FRect dst{at.x - px * w, at.y - py * h, w, h};
    if (q.rotation == 0.f) {
        // The software target cuts a rectangle's origin and size to whole pixels apart, which
        // can leave a row between two quads that meet at a fractional edge: round the edges
        // instead, so quads sharing an edge share its pixel.
        const float x0 = std::round(dst.x), y0 = std::round(dst.y);
        dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
        if (dst.w <= 0.f || dst.h <= 0.f) return;
    }
    SDL_FPoint center{px * w, py * h};
    int flip = (q.scale.x < 0.f ? SDL_FLIP_HORIZONTAL : 0) | (q.scale.y < 0.f ? SDL_FLIP_VERTICAL : 0);
    Uint8 r = UnitToByte(q.tint.r), g = UnitToByte(q.tint.g), b = UnitToByte(q.tint.b), a = UnitToByte(q.tint.a);

    SDL_Texture* texture = im.white;
    const SDL_Rect* src = nullptr;
    SDL_Rect srcRect;
    bool blend = true;
    Vec2i texels{};
    if (q.texture) {
        auto it = im.textures.find(q.texture.id);
        if (it == im.textures.end() || !it->second.texture) return;
        texture = it->second.texture;
        texels = it->second.size;
        // Copying is much cheaper than blending for a software target (the room fills the screen).
        blend = !(it->second.opaque && a == 255 && q.rotation == 0.f);
        if (!q.source.Empty()) {
            // By its edges too: texture bands split at a fractional row neither skip nor repeat one.
            const int sx = int(std::lround(q.source.x)), sy = int(std::lround(q.source.y));
            srcRect = {sx, sy, std::max(1, int(std::lround(q.source.Right())) - sx), std::max(1, int(std::lround(q.source.Bottom())) - sy)};
            src = &srcRect;
        }
    } else if (q.rotation == 0.f) {
        SDL_SetRenderDrawColor(im.renderer, r, g, b, a);
        SDL_RenderFillRectF(im.renderer, &dst);
        return;
    }
    if (!blend && flip == 0 && !src && q.texture) {
        // A 1:1 opaque copy starts on a 4-pixel column (it moves at most 2 pixels): the
        // software blitter copies 16-byte aligned rows several times faster, which is what
        // keeps a room sliding half out of view as cheap as one standing still.
        if (std::lround(dst.w) == texels.x && std::lround(dst.h) == texels.y) {
            dst = {4.f * std::round(dst.x / 4.f), std::round(dst.y), float(texels.x), float(texels.y)};
        }
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (q.rotation == 0.f && flip == 0) SDL_RenderCopyF(im.renderer, texture, src, &dst);
    else SDL_RenderCopyExF(im.renderer, texture, src, &dst, q.rotation, &center, static_cast<SDL_RendererFlip>(flip));
}

bool SdlRenderer::CoversCanvas(const Quad& q, bool pixelsPending) const {
    // Only what DrawQuad copies without blending: an opaque texture, upright, unclipped.
    if (!q.texture || q.clip || q.rotation != 0.f || UnitToByte(q.tint.a) != 255) return false;
    auto it = impl_->textures.find(q.texture.id);
    if (it == impl_->textures.end() || !(it->second.opaque || pixelsPending)) return false;
    const CanvasViewport v = Viewport();
    const float w = q.size.x * std::abs(q.scale.x) * v.scale, h = q.size.y * std::abs(q.scale.y) * v.scale;
    const float px = q.scale.x < 0.f ? 1.f - q.pivot.x : q.pivot.x, py = q.scale.y < 0.f ? 1.f - q.pivot.y : q.pivot.y;
    const Vec2 at = v.ToOutput(q.position);
    const float x0 = at.x - px * w, y0 = at.y - py * h;
    // DrawQuad may move a 1:1 copy up to 2 pixels onto its column: leave room for that.
    const float slack = std::fmod(x0, 4.f) == 0.f ? 0.f : 2.f;
    return x0 + slack <= float(v.area.x) && y0 <= float(v.area.y) && x0 + w - slack >= float(v.area.x + v.area.w) &&
           y0 + h >= float(v.area.y + v.area.h);
}

void SdlRenderer::EndPass() {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_RenderFlush(impl_->renderer);
}

void SdlRenderer::PostPass(const PostEffectSettings& settings) {
    Impl& im = *impl_;
    // Off screen the frame is our own surface: the pass works on it in place.
    if (im.surface) {
        if (SDL_LockSurface(im.surface) != 0) return;
        ApplyPostEffect(static_cast<Color8*>(im.surface->pixels), im.surface->w, im.surface->h, im.surface->pitch, settings,
                        /*bgra=*/SDL_BYTEORDER == SDL_LIL_ENDIAN);
        SDL_UnlockSurface(im.surface);
        return;
    }
    // In a window: read the frame back, run the pass, draw the result over the whole output.
    const Vec2i size = OutputSize();
    if (size.x <= 0 || size.y <= 0) return;
    im.postPixels.resize(std::size_t(size.x) * std::size_t(size.y));
    if (SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, im.postPixels.data(), size.x * 4) != 0) return;
    ApplyPostEffect(im.postPixels.data(), size.x, size.y, size.x * 4, settings);
    if (!im.post || im.postSize.x != size.x || im.postSize.y != size.y) {
        if (im.post) SDL_DestroyTexture(im.post);
        im.post = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
        im.postSize = size;
        if (!im.post) return;
    }
    SDL_UpdateTexture(im.post, nullptr, im.postPixels.data(), size.x * 4);
    SDL_SetTextureBlendMode(im.post, SDL_BLENDMODE_NONE);
    SDL_RenderSetClipRect(im.renderer, nullptr);
    SDL_RenderCopy(im.renderer, im.post, nullptr, nullptr);
    SDL_RenderFlush(im.renderer);
}

void SdlRenderer::Present() {
    if (impl_->window) SDL_RenderPresent(impl_->renderer);
}

std::optional<Image> SdlRenderer::ReadPixels() {
    Vec2i size = OutputSize();
    Image out(size.x, size.y);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), size.x * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
