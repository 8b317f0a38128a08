/*
 * Turns anchors, pivot and size into a Transform local position and answers geometry questions
 * from the result. Sizes are computed on demand from the parents' sizes with nothing cached, while
 * positions reach the Transform through Apply. The canvas-space queries first apply the whole
 * chain of ancestors, so they may write to Transforms.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RectTransform* RectTransform::Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parentObject();
    // Looks one level up only: a parent object without a RectTransform ends the chain.
    return p ? Of(*p) : nullptr;
}

bool RectTransform::DrivenByCanvas() const { return canvas_ && canvas_->isRootCanvas(); }

Vec2 RectTransform::size() const {
    if (DrivenByCanvas()) return canvas_->scaling.CanvasSize(Screen::size());
    Vec2 parentSize = parentRect() ? parentRect()->size() : Vec2{};
    // A 400-wide parent with anchors 0 to 0.5 and a sizeDelta of 20 gives 220.
    return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::Sync() {
    // Before the first Apply there is no written position to compare with.
    if (!written_) return;
    Vec3 local = transform().localPosition();
    Vec2 moved = Vec2{local.x, local.y} - lastWritten_;
    if (moved.x != 0 || moved.y != 0) anchoredPosition_ += moved;
}

void RectTransform::Apply() {
    Sync();
    Vec2 target = anchoredPosition_;
    if (DrivenByCanvas()) {
        Vec2 s = size();
        // Puts the root's bottom-left corner at canvas (0, 0), whatever its pivot.
        target = {s.x * pivot_.x, s.y * pivot_.y};
    } else if (RectTransform* parent = parentRect()) {
        Rect pr = parent->rect();
        // The pivot also picks the point between the anchors: anchors 0 to 1 with pivot 0.25 give
        // 0.25, which in a 400-wide parent with a centred pivot lies at -200 + 100 = -100.
        Vec2 anchorRef{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                       anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
        target += Vec2{pr.x + pr.width * anchorRef.x, pr.y + pr.height * anchorRef.y};
    }
    Vec3 local = transform().localPosition();
    // Layout owns x and y only; z is kept.
    transform().SetLocalPosition({target.x, target.y, local.z});
    lastWritten_ = target;
    written_ = true;
}

void RectTransform::ApplyChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Apply();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Sync();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    // The pivot stays; place it so that the insets hold.
    anchoredPosition_ = {left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y};
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Vec2 parentSize = parentRect() ? parentRect()->size() : Vec2{};
    // Takes off what the anchors already span: 300 wanted in a 400-wide parent with anchors 0 to 1
    // stores -100. The size still follows later changes of the parent.
    if (axis == 0) sizeDelta_.x = s - parentSize.x * (anchorMax_.x - anchorMin_.x);
    else sizeDelta_.y = s - parentSize.y * (anchorMax_.y - anchorMin_.y);
    Apply();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() {
    ApplyChain();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

Rect RectTransform::worldRect() {
    auto c = GetWorldCorners();
    Vec2 lo{c[0].x, c[0].y}, hi = lo;
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vec2 RectTransform::worldCenter() {
    auto c = GetWorldCorners();
    // Opposite corners share their midpoint with the rectangle, so this holds under rotation too.
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
}

Vec2 RectTransform::WorldToLocal(Vec2 p) {
    ApplyChain();
    Vec3 l = transform().InverseTransformPoint({p.x, p.y, 0});
    return {l.x, l.y};
}

// Testing in local space keeps the answer exact for rotated and scaled objects, unlike worldRect.
bool RectTransform::ContainsWorldPoint(Vec2 p) { return rect().Contains(WorldToLocal(p)); }

RectTransform& CreateUiObject(std::string name, GameObject& parent) {
    GameObject& go = GameObject::Create(std::move(name), &parent.transform());
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.Apply();
    return rt;
}

}  // namespace engine::ui
