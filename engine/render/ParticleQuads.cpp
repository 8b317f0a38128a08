/*
 * Draws a particle system as quads on the renderer's canvas. DrawParticles first works out what
 * the particles share, namely the object's turn and scale and the canvas mapping. It then walks
 * the live particles, gets a picture of a suitable pixel size from the cache and queues a quad
 * with it. World-space particles are already placed and turned, while local ones still need the
 * object's transform.
 */
#include "engine/render/ParticleQuads.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawingCache.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr int kMaxPicturePixels = 1024;

struct Picture {
    int drawing;
    int pixels;
    TextureHandle texture;
};

}  // namespace

// The differences from o are the mapped unit axes: o (100, 200), x (110, 200), y (100, 190) give
// {10, 0, 0, -10, 100, 200}, a scale of 10 with y flipped.
Affine2 AffineThrough(Vec2 o, Vec2 x, Vec2 y) { return {x.x - o.x, x.y - o.y, y.x - o.x, y.y - o.y, o.x, o.y}; }

int ParticlePixelStep(float pixels) {
    // Written as a negation so that NaN also gives 2.
    if (!(pixels > 2.f)) return 2;
    // The small subtraction keeps a step that is whole but for rounding error, such as 64.0001,
    // from going up to 65.
    return std::min(int(std::ceil(DrawingScaleStep(pixels) - 1e-3f)), kMaxPicturePixels);
}

int DrawParticles(Renderer& renderer, DrawingCache& cache, const ParticleSystem& ps, const ParticleTarget& target) {
    std::span<const Particle> live = ps.particles();
    if (live.empty()) return 0;
    const Drawing* single = ps.drawing ? ps.drawing.get() : particles::SoftDot().get();
    const int drawingCount = ps.drawings.empty() ? 1 : int(ps.drawings.size());
    auto drawingAt = [&](int i) -> const Drawing& {
        if (ps.drawings.empty() || !ps.drawings[std::size_t(i)]) return *single;
        return *ps.drawings[std::size_t(i)];
    };
    auto aspect = [](const Drawing& d) { return d.size.x > 0.f && d.size.y > 0.f ? d.size.y / d.size.x : 1.f; };

    const Transform& t = ps.transform();
    const bool local = ps.main.simulationSpace == SimulationSpace::Local;
    const Mat4 toWorld = t.localToWorld();
    // World particles had the object's angle added when they were emitted.
    const float turn = local ? t.eulerAngles().z : 0.f;
    Vec3 ls = t.lossyScale();
    // Absolute values keep a mirrored object from giving negative sizes: scale (2, -1) gives 1.5.
    const float sizeScale = (std::fabs(ls.x) + std::fabs(ls.y)) * 0.5f;
    // The mapped x axis yields both the canvas units per system unit and the roll of the view.
    Vec2 ex = target.toCanvas.ApplyVector({1.f, 0.f});
    const float unit = ex.Length();
    const float roll = std::atan2(ex.y, ex.x) * Mathf::Rad2Deg;

    // Few distinct pictures per frame: a linear memo beats hashing the cache key per particle.
    std::vector<Picture> pictures;
    int drawn = 0;
    for (const Particle& p : live) {
        float size = ps.SizeOf(p) * sizeScale * unit;
        Color tint = ps.ColorOf(p) * target.base.tint;
        float flip = ParticleSystem::FlipOf(p);
        if (flip != 1.f) {
            // Paper turned edge-on catches less light.
            float shade = 0.7f + 0.3f * std::fabs(flip);
            tint = {tint.r * shade, tint.g * shade, tint.b * shade, tint.a};
        }
        if (!(size > 0.f) || tint.a <= 0.f) continue;
        // The index was picked at emission, and the list may have changed since.
        int d = std::clamp(p.drawing, 0, drawingCount - 1);
        const Drawing& drawing = drawingAt(d);
        float a = aspect(drawing);
        int px = ParticlePixelStep(size * target.pixelsPerCanvasUnit);
        // Drawing index and pixel step identify a picture within this call, as the material is the
        // same for the whole system.
        auto it = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& pic) { return pic.drawing == d && pic.pixels == px; });
        if (it == pictures.end()) {
            Vec2i pixels{px, std::max(1, int(std::lround(float(px) * a)))};
            pictures.push_back({d, px, cache.Get(drawing, ps.material, pixels)});
            it = pictures.end() - 1;
        }
        Vec2 where = local ? toWorld.MultiplyPoint(p.position).xy() : p.position;
        Quad q = target.base;
        q.texture = it->texture;
        q.source = {};
        q.position = target.toCanvas.Apply(where);
        q.size = {size, size * a};
        q.pivot = {0.5f, 0.5f};
        q.scale = {flip, 1.f};
        q.rotation = roll - (p.rotation + turn);  // counter-clockwise in y-up space is clockwise here
        q.tint = tint;
        renderer.Draw(q);
        ++drawn;
    }
    return drawn;
}

}  // namespace engine
