#pragma once
// A value between minValue and maxValue, shown by a fill (its anchors follow the value) and a
// handle, and set by pressing or dragging anywhere along the slider. Changes raise
// onValueChanged; SetValueWithoutNotify does not.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return whole_; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    RectTransform* fillRect() const { return fill_.get(); }
    RectTransform* handleRect() const { return handle_.get(); }
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(PointerEventData& e);
    bool vertical() const { return direction == Direction::BottomToTop || direction == Direction::TopToBottom; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    Ref<RectTransform> fill_, handle_;
};

}  // namespace engine::ui
