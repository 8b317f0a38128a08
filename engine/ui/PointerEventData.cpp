/*
 * Converts a pointer's screen position into canvas units and then into a rectangle's local space.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Vec2 PointerEventData::CanvasPosition(RectTransform& rect) const {
    Canvas* c = rect.gameObject().GetComponentInParent<Canvas>();
    // Without a canvas above, screen pixels are returned unchanged.
    return c ? c->ScreenToCanvas(position) : position;
}

Vec2 PointerEventData::LocalPosition(RectTransform& rect) const { return rect.WorldToLocal(CanvasPosition(rect)); }

}  // namespace engine::ui
