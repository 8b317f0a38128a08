#pragma once
// An on-screen stick: press inside its area and drag; the knob follows within the ring and
// the value is the offset over the radius. The arrow keys and A/D move it too, so it plays
// the same with a keyboard.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class RectTransform;
}

namespace pofo {

class VirtualJoystick : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IPointerUpHandler {
public:
    engine::ui::RectTransform* knob = nullptr;
    float radius = 140.f;    // canvas units the knob travels
    float deadZone = 0.12f;  // share of the radius that reads 0

    float Horizontal() const;
    float Vertical() const;
    engine::Vec2 value() const;
    bool held() const { return held_; }

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void Update() override;
    void OnDisable() override;

private:
    void MoveTo(engine::Vec2 screen);
    engine::Vec2 touch_{};
    bool held_ = false;
};

}  // namespace pofo
