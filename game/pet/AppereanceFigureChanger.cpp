/*
 * Shows the picture of the first entry for the given shape through the shared ShowSpriteOf.
 */
#include "game/pet/AppereanceFigureChanger.h"

#include "game/pet/AppereanceSpriteChanger.h"

namespace pofo {

void AppereanceFigureChanger::ChangeAppereance(PofoShape shape) {
    ShowSpriteOf(*this, spriteRenderer, entries, &ShapeSprite::shape, shape);
}

}  // namespace pofo
