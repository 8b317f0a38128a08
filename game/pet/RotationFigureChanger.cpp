/*
 * Turns a part to the rotation listed for a shape, on a transform found by a lookup that the
 * position and scale changer also uses.
 */
#include "game/pet/RotationFigureChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace pofo {

engine::Transform& ChangedTransform(engine::Component& changer, engine::SpriteRenderer* set) {
    // RendererOf searches the changer's own object when set is null, so the fallback below applies
    // only if that finds nothing either.
    engine::SpriteRenderer* renderer = RendererOf(changer, set);
    return renderer ? renderer->transform() : changer.transform();
}

void RotationFigureChanger::ChangeAppereance(PofoShape shape) {
    engine::Transform& t = ChangedTransform(*this, spriteRenderer);
    // A shape without an entry leaves the earlier rotation in place.
    for (const ShapeRotation& e : entries)
        if (e.shape == shape) t.SetLocalEulerAngles(e.localRotation);
}

}  // namespace pofo
