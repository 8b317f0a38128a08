#include "game/ui/InstantButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace pofo {

void InstantButton::Awake() { originalScale_ = transform().localScale(); }

void InstantButton::SetInteractable(bool on) {
    SetEnabled(on);
    if (targetGraphic) targetGraphic->color = on ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 0.5f};
}

void InstantButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (!isActiveAndEnabled()) return;
    onPress.Invoke();
    isHolding = true;
}

void InstantButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (!isHolding) return;
    isHolding = false;
    onRelease.Invoke();
    engine::Tweens::Scale(transform(), originalScale_, 0.1f);
}

void InstantButton::Update() {
    if (!isHolding) return;
    transform().SetLocalScale(originalScale_ * pressedScale);
    onHold.Invoke();
}

void InstantButton::OnDisable() {
    if (isHolding) {
        isHolding = false;
        transform().SetLocalScale(originalScale_);
    }
}

}  // namespace pofo
