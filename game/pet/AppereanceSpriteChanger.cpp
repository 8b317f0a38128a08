#include "game/pet/AppereanceSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"

namespace pofo {

void AppereanceSpriteChanger::ChangeAppereance(PofoState state) {
    const StateSprite* entry = FirstWith(entries, &StateSprite::state, state);
    engine::SpriteRenderer* renderer = RendererOf(*this, spriteRenderer);
    if (!entry || !renderer) return;
    renderer->drawing = PickRtx(entry->sprite, entry->rtxCounterpart);
}

}  // namespace pofo
