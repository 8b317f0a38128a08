/*
 * Turns a press or the keys into a direction no longer than 1. Pointer events store the touch
 * offset through MoveTo, value() picks touch or keys and applies the dead zone, and Update draws
 * the knob from that same result, so the knob shows what the game reads.
 */
#include "game/minigames/framework/blocks/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace pofo {

engine::Vec2 VirtualJoystick::value() const {
    engine::Vec2 v = touch_;
    // While the stick is pressed the keys are ignored, even if the touch offset is zero.
    if (!held_) {
        // Keys: arrows and A/D, as the engine's horizontal axis reads them.
        v.x = engine::Input::GetAxisRaw("Horizontal");
        v.y = float(engine::Input::GetKey("up") || engine::Input::GetKey("w")) -
              float(engine::Input::GetKey("down") || engine::Input::GetKey("s"));
    }
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length < deadZone) return {0, 0};
    // Up and right together give (1, 1), cut to about 0.71 each, so diagonals are no faster.
    if (length > 1) v = {v.x / length, v.y / length};
    return v;
}

float VirtualJoystick::Horizontal() const { return value().x; }
float VirtualJoystick::Vertical() const { return value().y; }

void VirtualJoystick::MoveTo(engine::Vec2 screen) {
    auto* rt = engine::ui::RectTransform::Of(gameObject());
    auto* canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    if (!rt || !canvas) return;
    const engine::Vec2 canvasPoint = canvas->rootCanvas().ScreenToCanvas(screen);
    const engine::Vec2 center = rt->worldCenter();
    // With a radius of 140, 84 units to the right give 0.6, and 210 give 1.5, which is cut to 1.
    engine::Vec2 d{(canvasPoint.x - center.x) / radius, (canvasPoint.y - center.y) / radius};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length > 1) d = {d.x / length, d.y / length};
    touch_ = d;
}

void VirtualJoystick::OnPointerDown(engine::ui::PointerEventData& e) {
    held_ = true;
    MoveTo(e.position);
}

void VirtualJoystick::OnDrag(engine::ui::PointerEventData& e) {
    if (held_) MoveTo(e.position);
}

void VirtualJoystick::OnPointerUp(engine::ui::PointerEventData&) {
    held_ = false;
    touch_ = {0, 0};
}

void VirtualJoystick::OnDisable() {
    // A stick disabled while pressed would otherwise come back still held, deaf to the keys.
    held_ = false;
    touch_ = {0, 0};
}

void VirtualJoystick::Update() {
    if (!knob) return;
    const engine::Vec2 v = value();
    knob->SetAnchoredPosition({v.x * radius, v.y * radius});
}

}  // namespace pofo
