#include "game/pet/AppereanceFigureChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "game/pet/AppereanceSpriteChanger.h"

namespace pofo {

void AppereanceFigureChanger::ChangeAppereance(PofoShape shape) {
    const ShapeSprite* entry = FirstWith(entries, &ShapeSprite::shape, shape);
    engine::SpriteRenderer* renderer = RendererOf(*this, spriteRenderer);
    if (!entry || !renderer) return;
    renderer->drawing = PickRtx(entry->sprite, entry->rtxCounterpart);
}

}  // namespace pofo
