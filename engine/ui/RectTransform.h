#pragma once
// Layout of an interface object inside its parent's rectangle: anchors (fractions of the
// parent rect), a pivot (fraction of its own rect), the pivot's offset from the anchors and
// the size beyond what the anchors span. Interface space is y up: anchor (0, 0) is the
// parent's bottom-left corner, (1, 1) its top right.
//
// The result is written to the object's Transform local position, so Transform scale,
// rotation and hierarchy apply as for any object. Moving the Transform directly (a tween,
// game code) is taken back into the anchored position on the next layout.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; Apply(); }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; Apply(); }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; Apply(); }
    void SetPivot(Vec2 v) { pivot_ = v; Apply(); }
    void SetAnchoredPosition(Vec2 v) { Sync(); anchoredPosition_ = v; Apply(); }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; Apply(); }

    // Fills the parent (anchors 0..1) with the given insets on each side.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Changes sizeDelta so that the size along x (axis 0) or y (axis 1) becomes `size`.
    void SetSizeWithCurrentAnchors(int axis, float size);

    Vec2 size() const;
    // Own rectangle in local space, relative to the pivot: (-pivot * size, size).
    Rect rect() const;
    // Canvas-space corners: bottom left, top left, top right, bottom right. Layout of this
    // object and its ancestors is brought up to date first.
    std::array<Vec3, 4> GetWorldCorners();
    // Axis-aligned bounds of the world corners.
    Rect worldRect();
    Vec2 worldCenter();
    // Canvas point → this object's local space (relative to the pivot).
    Vec2 WorldToLocal(Vec2 canvasPoint);
    bool ContainsWorldPoint(Vec2 canvasPoint);

    // The parent's RectTransform, or null for a root (a canvas).
    RectTransform* parentRect() const;

    // Writes the layout into the Transform. Cheap; the interface calls it every frame
    // top-down, and every setter calls it.
    void Apply();
    // Brings this object and its ancestors up to date, from the top.
    void ApplyChain();

    static RectTransform* Of(const GameObject& object);

private:
    friend class Canvas;
    // A root canvas's rectangle is the screen's canvas, whatever its fields say.
    bool DrivenByCanvas() const;

    // Takes a move of the Transform made since the last Apply into the anchored position.
    void Sync();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    bool written_ = false;
    Vec2 lastWritten_;
    Canvas* canvas_ = nullptr;  // the canvas on this object, if any
};

// Creates an active child object with a RectTransform (centred, 100 x 100).
RectTransform& CreateUiObject(std::string name, GameObject& parent);

}  // namespace engine::ui
