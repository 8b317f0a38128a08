#include "game/pet/SpriteRTXchanger.h"

#include "engine/render/SpriteRenderer.h"

namespace pofo {

// Keeps the renderer it finds for later activations, while the RTX setting is read afresh each
// time.
void SpriteRTXchanger::OnEnable() {
    spriteRenderer = RendererOf(*this, spriteRenderer);
    if (spriteRenderer) spriteRenderer->drawing = PickRtx(sprite, rtxCounterpart);
}

}  // namespace pofo
