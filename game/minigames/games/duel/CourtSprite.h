#pragma once
// World pictures for the duel courts: a drawing on a sprite, and a placed child object.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Drawing;
}  // namespace engine

namespace pofo {

engine::SpriteRenderer& CourtSprite(engine::GameObject& on, const engine::Drawing& drawing, engine::Vec2 size, int order);
engine::GameObject& CourtChild(engine::GameObject& parent, const char* name, engine::Vec2 local);

}  // namespace pofo
