#include "engine/render/SpriteRenderPass.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingCache.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

struct State {
    Renderer* target = nullptr;
    Renderer* cacheOwner = nullptr;
    std::unique_ptr<DrawingCache> cache;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

DrawingCache& CacheFor(Renderer& r) {
    if (S().cacheOwner != &r) {
        S().cache = std::make_unique<DrawingCache>(r);
        S().cacheOwner = &r;
    }
    return *S().cache;
}

template <class T>
void Collect(const GameObject& g, std::vector<T*>& out) {
    if (!g.activeInHierarchy()) return;
    g.GetComponents(out);
    for (auto& child : g.children()) Collect(*child, out);
}

Affine2 ParticleAffine(const Camera& cam, Vec3 origin, Vec2 canvas) {
    return AffineThrough(cam.WorldToCanvas(origin, canvas), cam.WorldToCanvas(origin + Vec3{1, 0, 0}, canvas),
                         cam.WorldToCanvas(origin + Vec3{0, 1, 0}, canvas));
}

// One thing to queue: a sprite or a world particle system, with the depth it sorts by.
struct Entry {
    SpriteRenderer* sprite = nullptr;
    ParticleSystem* particles = nullptr;
    int layer = 0, order = 0;
    float depth = 0;
};

// Perspective sizes change every frame as the camera moves: textures come in steps of a
// quarter octave (and at most 2048 pixels) so a drawing is redrawn only when it crosses one.
int StepPixels(int n) {
    if (n <= 16) return std::max(1, n);
    const float steps = std::ceil(std::log2(float(n)) * 4.f) / 4.f;
    return std::min(2048, int(std::ceil(std::pow(2.f, steps))));
}

TextureHandle SpriteTexture(Renderer& renderer, const Camera& cam, SpriteRenderer& sr, Vec2 pixelsWanted) {
    if (!sr.drawing) return sr.texture;
    Vec2i pixels{std::max(1, int(std::lround(pixelsWanted.x))), std::max(1, int(std::lround(pixelsWanted.y)))};
    if (cam.perspective()) pixels = {StepPixels(pixels.x), StepPixels(pixels.y)};
    return CacheFor(renderer).Get(*sr.drawing, sr.material, pixels);
}

Quad SpriteQuad(Renderer& renderer, const Camera& cam, SpriteRenderer& sr) {
    Vec2 canvas = renderer.CanvasSize();
    float outPerCanvas = canvas.y > 0 ? float(renderer.OutputSize().y) / canvas.y : 1.f;
    Transform& t = sr.transform();
    Vec3 scale = t.lossyScale();
    const ProjectedPoint at = cam.Project(t.position(), canvas);
    Quad q;
    // A tilted orthographic view squeezes the world's plane; perspective sprites stand up
    // facing the eye.
    const Vec2 squeeze = cam.perspective() ? Vec2{1, 1} : cam.Foreshortening();
    q.size = {sr.size.x * at.unitScale * squeeze.x, sr.size.y * at.unitScale * squeeze.y};
    q.position = at.canvas;
    q.pivot = {sr.pivot.x, 1.f - sr.pivot.y};
    // World angles are counter-clockwise; the camera's own roll turns the view.
    q.rotation = cam.ViewRoll() - t.eulerAngles().z;
    q.scale = {scale.x * (sr.flipX ? -1.f : 1.f), scale.y * (sr.flipY ? -1.f : 1.f)};
    q.tint = sr.color;
    q.layer = sr.sortingLayer;
    q.order = sr.sortingOrder;
    // A scale animation (squash and stretch as Pofo walks) steps its picture's size instead
    // of drawing a new one every frame; an unscaled sprite keeps its exact size.
    Vec2 stepped = cam.perspective() ? Vec2{std::fabs(scale.x), std::fabs(scale.y)}
                                     : Vec2{DrawingScaleStep(scale.x), DrawingScaleStep(scale.y)};
    if (!cam.perspective() && cam.pictureZoomReference > 0.f && cam.orthographicSize > 0.f) {
        const float zoom = cam.pictureZoomReference / cam.orthographicSize;
        stepped = stepped * (DrawingScaleStep(zoom) / zoom);
    }
    // The picture keeps its unsqueezed size, so a camera turning between poses reuses it.
    q.texture = SpriteTexture(renderer, cam, sr,
                              {std::fabs(q.size.x / squeeze.x) * stepped.x * outPerCanvas, std::fabs(q.size.y / squeeze.y) * stepped.y * outPerCanvas});
    return q;
}

// A sprite lying on the ground under a perspective camera: drawn as bands across it, each
// as wide as the ground is at its depth, so it narrows towards the horizon. The part behind
// the near plane is cut off.
constexpr int kFlatBands = 32;
constexpr float kFlatTexelsPerUnit = 48.f;

void DrawFlat(Renderer& renderer, const Camera& cam, SpriteRenderer& sr, int order) {
    const Vec2 canvas = renderer.CanvasSize();
    Transform& t = sr.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 p = t.position();
    const float width = sr.size.x * scale.x, length = sr.size.y * scale.z;
    const float z0 = p.z - length * sr.pivot.y;
    const float cx = p.x + width * (0.5f - sr.pivot.x);
    const TextureHandle texture = SpriteTexture(
        renderer, cam, sr, {std::fabs(width) * kFlatTexelsPerUnit, std::fabs(length) * kFlatTexelsPerUnit});
    const Vec2i texels = texture ? renderer.TextureSize(texture) : Vec2i{1, 1};
    for (int i = 0; i < kFlatBands; ++i) {
        float a = z0 + length * float(i) / kFlatBands, b = z0 + length * float(i + 1) / kFlatBands;
        const ProjectedPoint nearP = cam.Project({cx, p.y, a}, canvas), farP = cam.Project({cx, p.y, b}, canvas);
        if (!farP.visible) continue;
        float nearFraction = float(i) / kFlatBands;
        ProjectedPoint n = nearP;
        if (!nearP.visible) {
            // Move the band's near edge up to just past the near plane.
            float lo = a, hi = b;
            for (int k = 0; k < 20; ++k) {
                const float mid = 0.5f * (lo + hi);
                (cam.Project({cx, p.y, mid}, canvas).visible ? hi : lo) = mid;
            }
            a = hi;
            n = cam.Project({cx, p.y, a}, canvas);
            nearFraction = (a - z0) / length;
        }
        const float farFraction = float(i + 1) / kFlatBands;
        const ProjectedPoint mid = cam.Project({cx, p.y, 0.5f * (a + b)}, canvas);
        Quad q;
        q.texture = texture;
        q.tint = texture ? sr.color : sr.color;
        // Texture rows run from the far edge (top) to the near edge (bottom).
        q.source = {0.f, float(texels.y) * (1.f - farFraction), float(texels.x), float(texels.y) * (farFraction - nearFraction)};
        // Exactly from the far edge to the near one: the next band starts at this one's far
        // point, so the renderer puts their shared edge on one pixel row, with no gap and no
        // overlap (a faded sprite would show overlaps as stripes).
        q.position = {mid.canvas.x, 0.5f * (n.canvas.y + farP.canvas.y)};
        q.size = {std::fabs(width) * mid.unitScale, n.canvas.y - farP.canvas.y};
        q.pivot = {0.5f, 0.5f};
        q.rotation = cam.ViewRoll();
        q.scale = {sr.flipX ? -1.f : 1.f, 1.f};
        q.layer = sr.sortingLayer;
        q.order = order;
        renderer.Draw(q);
    }
}

}  // namespace

void SpriteRenderPass::Draw(Renderer& renderer) {
    Camera* cam = Camera::main();
    if (!cam) return;
    std::vector<SpriteRenderer*> sprites;
    std::vector<ParticleSystem*> systems;
    for (Scene* s : {&SceneManager::activeScene(), &SceneManager::dontDestroyOnLoadScene()}) {
        for (auto& root : s->rootObjects()) {
            Collect(*root, sprites);
            Collect(*root, systems);
        }
    }
    const Vec2 canvas = renderer.CanvasSize();
    const bool perspective = cam->perspective();
    std::vector<Entry> entries;
    entries.reserve(sprites.size() + systems.size());
    for (SpriteRenderer* sr : sprites) {
        if (!sr->isActiveAndEnabled() || sr->color.a <= 0) continue;
        Entry e{sr, nullptr, sr->sortingLayer, sr->sortingOrder, 0};
        if (perspective) {
            Vec3 at = sr->transform().position();
            // A flat sprite counts from its far edge: its near part may be behind the eye.
            if (sr->lieFlat) at.z += sr->size.y * sr->transform().lossyScale().z * (1.f - sr->pivot.y);
            const ProjectedPoint seen = cam->Project(at, canvas);
            if (!seen.visible) continue;
            e.depth = seen.depth;
        }
        entries.push_back(e);
    }
    for (ParticleSystem* ps : systems) {
        if (!ps->isActiveAndEnabled() || ps->renderSpace != ParticleRenderSpace::World) continue;
        Entry e{nullptr, ps, ps->sortingLayer, ps->sortingOrder, 0};
        if (perspective) {
            const ProjectedPoint at = cam->Project(ps->transform().position(), canvas);
            if (!at.visible) continue;
            e.depth = at.depth;
        }
        entries.push_back(e);
    }
    // In perspective the far draws first; the queue's own order then keeps that.
    if (perspective)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.order < b.order;
        });

    ParticleTarget target;
    target.pixelsPerCanvasUnit = canvas.y > 0 ? float(renderer.OutputSize().y) / canvas.y : 1.f;
    if (!perspective) target.toCanvas = ParticleAffine(*cam, {0, 0, 0}, canvas);
    int rank = 0;
    for (const Entry& e : entries) {
        const int order = perspective ? rank++ : e.order;
        if (e.sprite && perspective && e.sprite->lieFlat) {
            DrawFlat(renderer, *cam, *e.sprite, order);
            continue;
        }
        if (e.sprite) {
            Quad q = SpriteQuad(renderer, *cam, *e.sprite);
            q.order = order;
            renderer.Draw(q);
            continue;
        }
        if (perspective) target.toCanvas = ParticleAffine(*cam, e.particles->transform().position(), canvas);
        target.base.layer = e.layer;
        target.base.order = order;
        DrawParticles(renderer, CacheFor(renderer), *e.particles, target);
    }
}

void SpriteRenderPass::SetTarget(Renderer* renderer) {
    if (!S().installed) {
        S().installed = true;
        World::onRender().AddListener([] {
            if (S().target) Draw(*S().target);
        });
    }
    if (renderer != S().target && S().cacheOwner == S().target) Release();
    S().target = renderer;
}

Renderer* SpriteRenderPass::target() { return S().target; }

void SpriteRenderPass::Release() {
    S().cache.reset();
    S().cacheOwner = nullptr;
}

}  // namespace engine
