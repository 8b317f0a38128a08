/*
 * Passes a delivered click on to onClick, unless the button is disabled or not interactable.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

}  // namespace engine::ui
