#pragma once
// Full-screen colour washes that mark a bonus ("Boost", ...): the first effect with the asked
// name flashes in and fades out over the asked duration. An unknown name does nothing.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class BonusEffects : public engine::Component {
public:
    struct Effect {
        std::string name;
        engine::ui::CanvasGroup* fx = nullptr;  // the wash, hidden at alpha 0
    };
    static inline BonusEffects* instance = nullptr;
    std::vector<Effect> effects;

    // Whether an effect of that name played.
    bool PlayEffect(const std::string& name, float duration);

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
