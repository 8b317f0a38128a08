/*
 * Keeps a switch's state and its graphic's enabled flag in step; clicks go through SetIsOn, so
 * they also notify.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    // Raised last, so a handler that reads isOn() already sees the new value.
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    // With no graphic set, the toggle still switches and notifies.
    if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::OnEnable() { ShowGraphic(); }

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine::ui
