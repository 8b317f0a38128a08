/*
 * Switches a target's sprite between two faces; any number but 1 counts as face 0, and the choice
 * is stored even without a sprite.
 */
#include "game/minigames/games/angry/DestroyPig.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/games/angry/AngryArt.h"

namespace pofo {

void DestroyPig::ShowFace(int which) {
    face = which == 1 ? 1 : 0;
    if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
        sprite->drawing = ArtDrawing(art::AngryTarget(face));
}

}  // namespace pofo
