/*
 * Hides the objects of all entries before showing one, so an object listed for several states
 * still ends up visible.
 */
#include "game/pet/AppereanceObjectChanger.h"

#include "engine/core/GameObject.h"
#include "game/pet/AppereanceSpriteChanger.h"

namespace pofo {

void AppereanceObjectChanger::ChangeAppereance(PofoState state) {
    for (const StateObject& e : entries) {
        if (!e.gameObject) return;
        e.gameObject->SetActive(false);
    }
    // The loop has already returned if any entry lacks an object, so this one is not null.
    if (const StateObject* entry = FirstWith(entries, &StateObject::state, state)) entry->gameObject->SetActive(true);
}

}  // namespace pofo
