/*
 * Holds the picture change shared by the state and shape changers: it looks up the first matching
 * entry, finds the renderer and assigns the picture or its RTX counterpart. Without an entry or a
 * renderer nothing changes.
 */
#include "game/pet/AppereanceSpriteChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "game/pet/AppereanceFigureChanger.h"

namespace pofo {

template <class Entry, class Key>
void ShowSpriteOf(engine::Component& changer, engine::SpriteRenderer* set, const std::vector<Entry>& entries,
                  Key Entry::*field, Key value) {
    const Entry* entry = FirstWith(entries, field, value);
    engine::SpriteRenderer* renderer = RendererOf(changer, set);
    if (entry && renderer) renderer->drawing = PickRtx(entry->sprite, entry->rtxCounterpart);
}

// The template's body is visible only here, so each entry type needs its own instantiation in this
// file or its callers won't link.
template void ShowSpriteOf(engine::Component&, engine::SpriteRenderer*, const std::vector<StateSprite>&,
                           PofoState StateSprite::*, PofoState);
template void ShowSpriteOf(engine::Component&, engine::SpriteRenderer*, const std::vector<ShapeSprite>&,
                           PofoShape ShapeSprite::*, PofoShape);

void AppereanceSpriteChanger::ChangeAppereance(PofoState state) {
    ShowSpriteOf(*this, spriteRenderer, entries, &StateSprite::state, state);
}

}  // namespace pofo
