/*
 * Builds scene objects for minigames in code: sprites on an existing object, and a camera and a
 * point burst on new objects of their own. Sprites borrow their drawings through ArtDrawing rather
 * than owning them. The functions that return a component hand back a reference for further setup.
 */
#include "game/minigames/framework/WorldSprites.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/blocks/PointParticles.h"

namespace pofo {

std::shared_ptr<const engine::Drawing> ArtDrawing(const engine::Drawing& drawing) {
    // The empty deleter makes a shared_ptr that never frees the drawing, so the drawing must
    // outlive every sprite that uses it.
    return std::shared_ptr<const engine::Drawing>(&drawing, [](const engine::Drawing*) {});
}

engine::SpriteRenderer& LayeredSprite(engine::GameObject& on, const engine::Drawing& drawing, engine::Vec2 size, int layer,
                                      int order) {
    auto& s = on.AddComponent<engine::SpriteRenderer>();
    s.drawing = ArtDrawing(drawing);
    s.size = size;
    s.sortingLayer = layer;
    s.sortingOrder = order;
    return s;
}

engine::Camera& MainCamera(engine::Vec2 at, float halfHeight, engine::Color background) {
    auto& go = engine::GameObject::Create("MainCamera");
    // Placed ten units in front of the z = 0 plane. A halfHeight of 5 shows 10 units from bottom
    // to top.
    go.transform().SetPosition({at.x, at.y, -10.f});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return camera;
}

void PointBurst(void (*preset)(engine::ParticleSystem&, float), int layer) {
    auto& burst = engine::GameObject::Create("PointParticles");
    auto& ps = burst.AddComponent<engine::ParticleSystem>();
    preset(ps, 1.f);
    // Set after the preset so that they override its choices: the burst must not repeat or fire by
    // itself when enabled.
    ps.main.looping = false;
    ps.main.playOnEnable = false;
    ps.sortingLayer = layer;
    burst.AddComponent<PointParticles>();
}

}  // namespace pofo
