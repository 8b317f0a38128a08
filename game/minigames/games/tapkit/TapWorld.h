#pragma once
// Building pieces of the tap and tilt scenes: their world camera, sprites from the game's
// drawings, Pofo's picture, the explosion, the shield bubble, scrolling scenery and the
// first-tap hint.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
struct Drawing;
}  // namespace engine

namespace pofo {

// Portrait world: a view `halfHeight` units tall above and below the camera.
engine::Camera& WorldCamera(float halfHeight, engine::Color background);
// Half the view's width for the portrait reference screen.
float ViewHalfWidth(const engine::Camera& camera);

engine::SpriteRenderer& Sprite(engine::GameObject& on, const engine::Drawing& drawing, engine::Vec2 size, int order);
engine::GameObject& SpriteObject(const std::string& name, engine::Transform* parent, const engine::Drawing& drawing,
                                 engine::Vec2 size, int order, engine::Vec3 localPosition = {});
// Pofo as the saved state has it (shape and state), `size` units across.
engine::GameObject& PofoPicture(engine::Transform& parent, float size, int order);
// A burst of sparks and smoke; inactive until a runner dies.
engine::GameObject& ExplosionEffect(engine::Color color);
// A glassy bubble around the player; inactive until a shield is taken.
engine::GameObject& ShieldBubble(engine::Transform& parent, float diameter, int order);

class BasicFollow;
// `on` keeps to the target's x (plus `lead`), as the camera and the floors of the runners do.
BasicFollow& FollowX(engine::GameObject& on, engine::Transform& target, float lead = 0.f);

// Scenery that repeats sideways: two copies of a tile that leapfrog each other, moving at
// `parallax` times the camera's pace (0 stays with the camera, 1 stays with the world).
class ScrollingTiles : public engine::Component {
public:
    engine::Transform* cameraTransform = nullptr;
    engine::Transform* tiles[2] = {nullptr, nullptr};
    float tileWidth = 10.f;
    float parallax = 0.5f;
    float y = 0.f;
    void LateUpdate() override;
};

// Scenery that repeats vertically (tall scenes that climb or fall): the same by height.
class ScrollingTilesY : public engine::Component {
public:
    engine::Transform* cameraTransform = nullptr;
    engine::Transform* tiles[2] = {nullptr, nullptr};
    float tileHeight = 10.f;
    float parallax = 0.5f;
    void LateUpdate() override;
};

class TimeToGameOverBar;
// The bar clock under the score, inactive until the game starts it (activating it starts a
// full 90-unit run).
TimeToGameOverBar& TimeBar(engine::GameObject& playfield);

// The interface hint shown until the first touch ("TOCA PARA ..."), bobbing softly.
engine::GameObject& TapHint(engine::GameObject& playfield, const std::string& text);

}  // namespace pofo
