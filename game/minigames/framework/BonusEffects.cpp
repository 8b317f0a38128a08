/*
 * Finds a wash by name and runs two chained tweens on its object, alpha up and then down, hiding
 * the object at the end.
 */
#include "game/minigames/framework/BonusEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace pofo {

bool BonusEffects::PlayEffect(const std::string& name, float duration) {
    auto it = std::find_if(effects.begin(), effects.end(), [&](const Effect& e) { return e.name == name; });
    if (it == effects.end() || !it->fx) return false;
    engine::ui::CanvasGroup* fx = it->fx;
    engine::GameObject* object = &fx->gameObject();
    // A replay stops the running flash first, so two tweens never write the same alpha.
    engine::Tweens::Kill(object);
    object->SetActive(true);
    // In quickly, then out over the rest of the duration; the wash pulses once on the way.
    const float in = std::min(0.15f, duration * 0.2f);
    // A duration of 1 gives 0.15 in and 0.85 out; 0.5 gives 0.1 and 0.4.
    engine::Tweens::Float(object, 0.f, 1.f, in, [fx](float a) { fx->alpha = a; }).OnComplete([fx, object, duration, in] {
        engine::Tweens::Float(object, 1.f, 0.f, std::max(duration - in, 0.01f), [fx](float a) { fx->alpha = a; })
            .OnComplete([object] { object->SetActive(false); });
    });
    return true;
}

}  // namespace pofo
