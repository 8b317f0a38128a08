#pragma once
// Settings for a whole subtree: alpha multiplies every graphic below, interactable switches
// the widgets below off, and blocksRaycasts lets touches fall through to what lies behind.
// Nested groups combine (alpha multiplies, flags AND) unless a group ignores its parents.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups above `object` (and on it) add up to. Disabled groups count for nothing.
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace engine::ui
