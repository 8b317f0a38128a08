#pragma once
// Building pieces of the minigames whose worlds are drawn in sorting layers (the physics
// games): sprites of the game's drawings, the main camera, and the burst for a point.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
struct Drawing;
}  // namespace engine

namespace pofo {

// A drawing of the art functions (they keep theirs for the whole run) as a sprite's picture.
std::shared_ptr<const engine::Drawing> ArtDrawing(const engine::Drawing& drawing);

// A sprite of `drawing` on `on`, `size` world units, in `layer` at `order`.
engine::SpriteRenderer& LayeredSprite(engine::GameObject& on, const engine::Drawing& drawing, engine::Vec2 size, int layer,
                                      int order = 0);

// "MainCamera" at `at` looking along z, `halfHeight` units above and below, over `background`.
engine::Camera& MainCamera(engine::Vec2 at, float halfHeight, engine::Color background);

// "PointParticles": a one-shot burst in `layer` set up by `preset` (a stock look), fired by
// PointParticles where a point is scored.
void PointBurst(void (*preset)(engine::ParticleSystem&, float), int layer);

}  // namespace pofo
