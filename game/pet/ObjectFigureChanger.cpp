/*
 * Hides every listed object, then shows the first one listed for the given shape; a shape without
 * an entry leaves all hidden.
 */
#include "game/pet/ObjectFigureChanger.h"

#include "engine/core/GameObject.h"
#include "game/pet/AppereanceSpriteChanger.h"

namespace pofo {

void ObjectFigureChanger::ChangeAppereance(PofoShape shape) {
    // A separate pass, so an object listed under two shapes is not hidden again after being shown.
    for (const ShapeObject& e : entries)
        if (e.gameObject) e.gameObject->SetActive(false);
    for (const ShapeObject& e : entries)
        if (e.shape == shape && e.gameObject) return e.gameObject->SetActive(true);
}

}  // namespace pofo
