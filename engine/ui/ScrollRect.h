#pragma once
// A scroll view: the content rectangle slides inside the viewport when dragged (and with the
// wheel), keeps sliding with inertia after release, and springs back when pulled past its
// edges (elastic) or stops at them (clamped). Put a Mask on the viewport to clip the content.
// Buttons inside still click; a drag that starts on one scrolls instead.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/core/Component.h"

namespace engine::ui {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;        // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40.f;   // canvas units per wheel step
    Event<Vec2> onValueChanged;       // normalized position

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The viewport; this object's own rectangle when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* r) { viewport_ = r; }

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 at the left/bottom end, 1 at the right/top end of the content.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 n);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds ViewBounds();
    Bounds ContentBounds();
    Vec2 Offset(Vec2 delta);
    void SetContentPosition(Vec2 p);

    Ref<RectTransform> content_, viewport_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_, prevPosition_;
    bool hasPrev_ = false;
};

}  // namespace engine::ui
