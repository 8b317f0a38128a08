/*
 * Moves a content rectangle over a viewport by changing its anchored position. Drags, wheel steps
 * and normalised positions each work out a target and hand it to SetContentPosition, which holds
 * locked axes still and raises the change event. Edges are compared in the viewport's local space.
 * While a drag lasts, LateUpdate estimates a speed from the content's movement; afterwards it
 * spends that speed as inertia or springs the content back from past its edge. OnBeginDrag must
 * come before OnDrag, which measures from the points stored there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// How far content follows a pull past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.f : 1.f;
    // The result nears viewSize but never reaches it: a pull of 100 in a view of 200 gives 200 *
    // (1 - 1 / 1.275), about 43.
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Critically damped approach to `target`, as a camera follow does.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * dt;
    float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step reached or passed the target; it then lands there with no speed left,
    // which prevents oscillation. The division needs a dt above zero, which LateUpdate ensures.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    // With no viewport set, the object's own rectangle serves as the view.
    return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    RectTransform* v = viewport();
    if (!v) return {};
    Rect r = v->rect();
    return {r.min(), r.max()};
}

// The content's corners in viewport space, grown to at least the view's size so that short
// content rests where its pivot says.
ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    auto corners = c->GetWorldCorners();
    // Inverted extremes, so the first corner replaces both.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& w : corners) {
        Vec2 p = v->WorldToLocal({w.x, w.y});
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Bounds view = ViewBounds();
    Vec2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float size = axis == 0 ? hi.x - lo.x : hi.y - lo.y;
        float viewSize = axis == 0 ? view.size().x : view.size().y;
        float grow = viewSize - size;
        if (grow <= 0) continue;
        float p = axis == 0 ? pivot.x : pivot.y;
        // Content 60 wide in a view of 100 with pivot 0 grows by 40 on the right only, so its left
        // edge is what gets aligned.
        if (axis == 0) { lo.x -= grow * p; hi.x += grow * (1 - p); }
        else { lo.y -= grow * p; hi.y += grow * (1 - p); }
    }
    return {lo, hi};
}

Vec2 ScrollRect::Offset(Vec2 delta) {
    Vec2 offset;
    if (movementType == Movement::Unrestricted) return offset;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 lo = content.min + delta, hi = content.max + delta;
    if (horizontal) {
        // Content is at least as large as the view here, so a gap can open on one side of an axis
        // but not on both. A left edge at 30 with the view starting at 0 gives -30.
        if (lo.x > view.min.x) offset.x = view.min.x - lo.x;
        else if (hi.x < view.max.x) offset.x = view.max.x - hi.x;
    }
    if (vertical) {
        if (lo.y > view.min.y) offset.y = view.min.y - lo.y;
        else if (hi.y < view.max.y) offset.y = view.max.y - hi.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 now = c->anchoredPosition();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    // Returning here keeps onValueChanged from firing when nothing moved, for instance when only a
    // locked axis was asked to change.
    if (p == now) return;
    c->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() {
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 n;
    for (int axis = 0; axis < 2; ++axis) {
        float cs = axis == 0 ? content.size().x : content.size().y;
        float vs = axis == 0 ? view.size().x : view.size().y;
        float cmin = axis == 0 ? content.min.x : content.min.y;
        float vmin = axis == 0 ? view.min.x : view.min.y;
        // 0 means the left or bottom edges meet, 1 the right or top ones. Content that fits has no
        // range to divide by, so it reports 0 or 1 only.
        float v = cs <= vs ? (vmin > cmin ? 1.f : 0.f) : (vmin - cmin) / (cs - vs);
        if (axis == 0) n.x = v;
        else n.y = v;
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    RectTransform* c = content_.get();
    if (!c) return;
    Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    Vec2 p = c->anchoredPosition();
    float hidden = content.size().x - view.size().x;
    // Content 500 wide in a view of 200 hides 300, so 0.5 puts its left edge 150 before the
    // view's. The difference from the present edge is what moves the content.
    if (horizontal && hidden > 0) p.x += (view.min.x - hidden * Mathf::Clamp01(n.x)) - content.min.x;
    hidden = content.size().y - view.size().y;
    if (vertical && hidden > 0) p.y += (view.min.y - hidden * Mathf::Clamp01(n.y)) - content.min.y;
    SetContentPosition(p);
    // Leftover inertia would otherwise carry the content away from the position just set.
    velocity_ = {};
}

// A press alone stops content that is still gliding.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!v || !c) return;
    // Measured in the viewport, which stays still while the content moves under the pointer.
    pointerStart_ = e.LocalPosition(*v);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewport();
    RectTransform* c = content_.get();
    if (!dragging_ || !v || !c) return;
    Vec2 delta = e.LocalPosition(*v) - pointerStart_;
    // Counted from the start of the drag rather than from the last event, so edge corrections do
    // not add up.
    Vec2 position = contentStart_ + delta;
    Vec2 offset = Offset(position - c->anchoredPosition());
    position += offset;
    if (movementType == Movement::Elastic) {
        Bounds view = ViewBounds();
        // The position is at the edge by now, and this lets it out again by the damped amount: an
        // offset of -100 in a view of 200 leaves it about 43 past.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vec2 d = e.scrollDelta;
    d.x = -d.x;  // wheel right shows what lies to the right
    // A view that scrolls along one axis also takes the wheel's other axis when that one is
    // stronger, so wheel right scrolls a vertical list down.
    if (vertical && !horizontal && std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
    if (horizontal && !vertical && std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    // Wheel up shows what lies above: the content moves down.
    Vec2 position = c->anchoredPosition() + Vec2{d.x, -d.y} * scrollSensitivity;
    // Only clamped content is cut here; an elastic view may overshoot, and LateUpdate brings it
    // back.
    if (movementType == Movement::Clamped) position += Offset(position - c->anchoredPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    // A zero move asks how far the content lies past its edge right now.
    Vec2 offset = Offset({});
    Vec2 position = c->anchoredPosition();
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        for (int axis = 0; axis < 2; ++axis) {
            float& pos = axis == 0 ? position.x : position.y;
            float& vel = axis == 0 ? velocity_.x : velocity_.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == Movement::Elastic && off != 0) {
                // The spring starts from the current velocity, so a fling past the edge slows and
                // returns smoothly.
                pos = SmoothDamp(pos, pos + off, vel, elasticity, dt);
                if (std::fabs(vel) < 1) vel = 0;
            } else if (inertia) {
                // Raising the rate to dt makes the decay depend on elapsed time, not on the number
                // of frames.
                vel *= std::pow(decelerationRate, dt);
                // Exponential decay never reaches zero, so speeds below 1 unit per second are cut
                // off to let the content rest.
                if (std::fabs(vel) < 1) vel = 0;
                pos += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType == Movement::Clamped) position += Offset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the newest speed, by about a sixth at 60 frames per second and fully from
        // 0.1 s up, so one jerky frame does not decide the fling.
        velocity_ = velocity_ + (newVelocity - velocity_) * Mathf::Clamp01(dt * 10);
    }
    // Recorded on frames without a drag too, so the first dragged frame measures one frame's
    // movement.
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
}

void ScrollRect::OnDisable() {
    // A drag cut short by disabling must not leave the flag set, as that would hold back inertia
    // and the spring.
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine::ui
