/*
 * Moves and scales a part for a shape, on the same transform the rotation changer would turn.
 */
#include "game/pet/TransformFigureChanger.h"

#include "engine/core/Transform.h"
#include "game/pet/RotationFigureChanger.h"

namespace pofo {

void TransformFigureChanger::ChangeAppereance(PofoShape shape) {
    engine::Transform& t = ChangedTransform(*this, spriteRenderer);
    for (const ShapeTransform& e : entries) {
        // When no entry matches, the position and scale stay as they were.
        if (e.shape != shape) continue;
        t.SetLocalPosition(e.localPosition);
        t.SetLocalScale(e.localScale);
    }
}

}  // namespace pofo
