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

Quad SpriteQuad(Renderer& renderer, const Camera& cam, SpriteRenderer& sr) {
    Vec2 canvas = renderer.CanvasSize();
    float outPerCanvas = canvas.y > 0 ? float(renderer.OutputSize().y) / canvas.y : 1.f;
    Transform& t = sr.transform();
    Vec3 scale = t.lossyScale();
    const ProjectedPoint at = cam.Project(t.position(), canvas);
    Quad q;
    q.size = {sr.size.x * at.unitScale, sr.size.y * at.unitScale};
    if (cam.perspective() && sr.lieFlat) {
        // Its near and far edges land on different rows: the gap is its on-screen height.
        const float length = sr.size.y * scale.z;
        const Vec3 p = t.position();
        const Vec2 nearEdge = cam.WorldToCanvas(p - Vec3{0, 0, length * sr.pivot.y}, canvas);
        const Vec2 farEdge = cam.WorldToCanvas(p + Vec3{0, 0, length * (1.f - sr.pivot.y)}, canvas);
        q.size.y = std::max(1.f, nearEdge.y - farEdge.y);
        scale.y = 1.f;
    }
    q.position = at.canvas;
    q.pivot = {sr.pivot.x, 1.f - sr.pivot.y};
    // World angles are counter-clockwise; a perspective camera's own roll turns the view.
    const float viewRoll = cam.viewShakeRoll() + (cam.perspective() ? cam.transform().eulerAngles().z : 0.f);
    q.rotation = viewRoll - t.eulerAngles().z;
    q.scale = {scale.x * (sr.flipX ? -1.f : 1.f), scale.y * (sr.flipY ? -1.f : 1.f)};
    q.tint = sr.color;
    q.layer = sr.sortingLayer;
    q.order = sr.sortingOrder;
    if (sr.drawing) {
        Vec2i pixels{std::max(1, int(std::lround(std::fabs(q.size.x * scale.x) * outPerCanvas))),
                     std::max(1, int(std::lround(std::fabs(q.size.y * scale.y) * outPerCanvas)))};
        q.texture = CacheFor(renderer).Get(*sr.drawing, sr.material, pixels);
    } else {
        q.texture = sr.texture;
    }
    return q;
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
            const ProjectedPoint at = cam->Project(sr->transform().position(), canvas);
            if (!at.visible) continue;
            e.depth = at.depth;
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
