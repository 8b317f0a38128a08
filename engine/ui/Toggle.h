#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged with the new value. The
// graphic (a check mark, a knob) shows only while on.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void ShowGraphic();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
};

}  // namespace engine::ui
