#pragma once
// A press-and-hold button: acts on the press (not the release), every frame while held, and
// on the release; sinks to 0.9 of its size while held.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Graphic;
}

namespace pofo {

class InstantButton : public engine::Component, public engine::ui::IPointerDownHandler, public engine::ui::IPointerUpHandler {
public:
    engine::Event<> onPress, onHold, onRelease;
    engine::ui::Graphic* targetGraphic = nullptr;
    float pressedScale = 0.9f;
    bool isHolding = false;

    bool interactable() const { return enabled(); }
    void SetInteractable(bool on);

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Vec3 originalScale_{1, 1, 1};
};

}  // namespace pofo
