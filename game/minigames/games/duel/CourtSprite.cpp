/*
 * Puts drawings on objects as sprites and creates child objects at a local position.
 */
#include "game/minigames/games/duel/CourtSprite.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace pofo {

// The drawing is borrowed: the empty deleter frees nothing, so a local or temporary drawing would
// leave the sprite with a dangling pointer.
engine::SpriteRenderer& CourtSprite(engine::GameObject& on, const engine::Drawing& drawing, engine::Vec2 size, int order) {
    auto& s = on.AddComponent<engine::SpriteRenderer>();
    // The drawings are static and outlive every scene.
    s.drawing = std::shared_ptr<const engine::Drawing>(&drawing, [](const engine::Drawing*) {});
    s.size = size;
    s.sortingOrder = order;
    return s;
}

engine::GameObject& CourtChild(engine::GameObject& parent, const char* name, engine::Vec2 local) {
    engine::GameObject& g = engine::GameObject::Create(name, &parent.transform());
    g.transform().SetLocalPosition({local.x, local.y, 0.f});
    return g;
}

}  // namespace pofo
