#pragma once
// The bases of the look changers on Pofo's parts: one kind follows the state, the other the
// shape. PlayerStateAppereance calls them all when the pet is built.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Drawing.h"
#include "game/pet/PofoState.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

// A picture a changer can put on a sprite renderer; null where scene data gives none.
using PetSprite = std::shared_ptr<const engine::Drawing>;
// A picture with static lifetime (the game's art), shared without ownership.
inline PetSprite Borrow(const engine::Drawing& drawing) { return PetSprite(PetSprite{}, &drawing); }

class AppereanceChanger : public engine::Component {
public:
    virtual void ChangeAppereance(PofoState state) = 0;
};

class FigureChanger : public engine::Component {
public:
    virtual void ChangeAppereance(PofoShape shape) = 0;
};

// Whether the stored RTX flag is on ("RTX_ON" == 1).
bool IsRtxOn();
// The renderer a changer drives: the one set in scene data, else the one on its own object.
engine::SpriteRenderer* RendererOf(engine::Component& changer, engine::SpriteRenderer* set);
// `rtx` when the RTX look is on and it exists, else `normal`.
PetSprite PickRtx(const PetSprite& normal, const PetSprite& rtx);

}  // namespace pofo
