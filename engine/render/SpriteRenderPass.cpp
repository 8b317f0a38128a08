#include "engine/render/SpriteRenderPass.h"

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

// World-space particle systems queue with the sprites; the renderer sorts them together by
// layer and order.
void DrawParticleSystems(Renderer& renderer, const Camera& cam, const std::vector<ParticleSystem*>& systems) {
    Vec2 canvas = renderer.CanvasSize();
    ParticleTarget target;
    target.toCanvas = AffineThrough(cam.WorldToCanvas({0, 0, 0}, canvas), cam.WorldToCanvas({1, 0, 0}, canvas),
                                    cam.WorldToCanvas({0, 1, 0}, canvas));
    target.pixelsPerCanvasUnit = canvas.y > 0 ? float(renderer.OutputSize().y) / canvas.y : 1.f;
    for (ParticleSystem* ps : systems) {
        if (!ps->isActiveAndEnabled() || ps->renderSpace != ParticleRenderSpace::World) continue;
        target.base.layer = ps->sortingLayer;
        target.base.order = ps->sortingOrder;
        DrawParticles(renderer, CacheFor(renderer), *ps, target);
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
    Vec2 canvas = renderer.CanvasSize();
    Vec2i out = renderer.OutputSize();
    float outPerCanvas = canvas.y > 0 ? float(out.y) / canvas.y : 1.f;
    float k = cam->PixelsPerUnit(canvas.y);
    for (SpriteRenderer* sr : sprites) {
        if (!sr->isActiveAndEnabled() || sr->color.a <= 0) continue;
        Transform& t = sr->transform();
        Vec3 scale = t.lossyScale();
        Quad q;
        q.size = {sr->size.x * k, sr->size.y * k};
        q.position = cam->WorldToCanvas(t.position(), canvas);
        q.pivot = {sr->pivot.x, 1.f - sr->pivot.y};
        q.rotation = cam->viewShakeRoll() - t.eulerAngles().z;  // world angles are counter-clockwise
        q.scale = {scale.x * (sr->flipX ? -1.f : 1.f), scale.y * (sr->flipY ? -1.f : 1.f)};
        q.tint = sr->color;
        q.layer = sr->sortingLayer;
        q.order = sr->sortingOrder;
        if (sr->drawing) {
            Vec2i pixels{std::max(1, int(std::lround(std::fabs(q.size.x * scale.x) * outPerCanvas))),
                         std::max(1, int(std::lround(std::fabs(q.size.y * scale.y) * outPerCanvas)))};
            q.texture = CacheFor(renderer).Get(*sr->drawing, sr->material, pixels);
        } else {
            q.texture = sr->texture;
        }
        renderer.Draw(q);
    }
    DrawParticleSystems(renderer, *cam, systems);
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
