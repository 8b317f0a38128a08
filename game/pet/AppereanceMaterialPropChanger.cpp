/*
 * Sets every entry's keyword on or off at each call, which also clears those of the earlier state;
 * without a renderer nothing happens.
 */
#include "game/pet/AppereanceMaterialPropChanger.h"

#include "engine/render/SpriteRenderer.h"

namespace pofo {

void AppereanceMaterialPropChanger::ChangeAppereance(PofoState state) {
    engine::SpriteRenderer* renderer = RendererOf(*this, spriteRenderer);
    if (!renderer) return;
    for (const StateKeyword& e : entries) renderer->material.SetKeyword(e.propName, e.state == state);
}

}  // namespace pofo
