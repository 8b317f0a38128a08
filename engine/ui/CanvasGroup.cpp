/*
 * Combines the enabled canvas groups from an object up through its ancestors into one alpha or
 * flag; two nested groups at 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {

template <class Fn>
void ForEachGroupUp(const GameObject& object, Fn&& fn) {
    for (const GameObject* g = &object; g; g = g->parentObject()) {
        CanvasGroup* group = g->GetComponent<CanvasGroup>();
        // Skipping here also skips ignoreParentGroups, so a disabled group cannot cut off the ones
        // above it.
        if (!group || !group->enabled()) continue;
        if (!fn(*group)) return;
        if (group->ignoreParentGroups) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
    float a = 1.f;
    ForEachGroupUp(object, [&](CanvasGroup& g) { a *= g.alpha; return true; });
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
    bool on = true;
    // Returning the flag ends the walk at the first group that is off.
    ForEachGroupUp(object, [&](CanvasGroup& g) { on = on && g.interactable; return on; });
    return on;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
    bool on = true;
    ForEachGroupUp(object, [&](CanvasGroup& g) { on = on && g.blocksRaycasts; return on; });
    return on;
}

}  // namespace engine::ui
