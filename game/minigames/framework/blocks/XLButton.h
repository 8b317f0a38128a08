#pragma once
// The XL pick-up button: it pops up at one of a few places, and taking it makes the tool big.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class XLButton : public engine::Component {
public:
    static inline XLButton* instance = nullptr;
    std::vector<engine::GameObject*> positions;  // candidate places
    engine::GameObject* button = nullptr;         // holds an engine::ui::Button
    // What the button does when taken: the minigame's XL effect.
    std::function<void()> ActivateXL;

    void ActivateButton();
    void DeactivateButton();
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
