/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Range
 * changes, setters and pointer input all end in Set, which clamps, redraws and then notifies.
 * Pointer positions become a 0 to 1 fraction first, the same fraction the anchors show.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float Slider::Clamp(float v) const {
    // The limits are sorted first, so a range that runs from high to low also works.
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return whole_ ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // The old value may lie outside the new range: 8 becomes 5 in a range of 0 to 5, and listeners
    // are told.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

void Slider::Set(float v, bool notify) {
    float c = Clamp(v);
    bool changed = c != value_;
    value_ = c;
    // Redrawn even if the value is unchanged, because a new range moves the same value to another
    // fraction.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const { return min_ == max_ ? 0.f : Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(n))); }

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = vertical() ? 1 : 0;
    auto set = [axis](Vec2 v, float x) {
        if (axis == 0) v.x = x;
        else v.y = x;
        return v;
    };
    if (RectTransform* f = fill_.get()) {
        Vec2 lo = f->anchorMin(), hi = f->anchorMax();
        // A reversed fill grows from the far end: n = 0.25 spans 0.75 to 1. The anchors of the
        // other axis are kept.
        if (reversed()) f->SetAnchors(set(lo, 1 - n), set(hi, 1));
        else f->SetAnchors(set(lo, 0), set(hi, n));
    }
    if (RectTransform* h = handle_.get()) {
        float at = reversed() ? 1 - n : n;
        h->SetAnchors(set(h->anchorMin(), at), set(h->anchorMax(), at));
    }
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::SetFromPointer(PointerEventData& e) {
    // The area the handle or fill moves in; the slider's own rectangle without them.
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent, so the pointer is measured against that same rectangle.
    if (RectTransform* h = handle_.get()) area = h->parentRect();
    else if (RectTransform* f = fill_.get()) area = f->parentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    Rect r = area->rect();
    Vec2 p = e.LocalPosition(*area);
    // With r.x = -100, width 200 and p.x = -50, n is 0.25. Points outside are pulled to the ends
    // by SetNormalizedValue.
    float n = vertical() ? (r.height > 0 ? (p.y - r.y) / r.height : 0.f) : (r.width > 0 ? (p.x - r.x) / r.width : 0.f);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine::ui
