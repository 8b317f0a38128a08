/*
 * Ties a graphic to the RectTransform on its object, adding one if absent, and uses that rectangle
 * for touch hits.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() {
    // Callers may ask before Awake has run, so the lookup happens on demand.
    if (!rect_) Awake();
    return *rect_;
}

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 canvasPoint) { return rectTransform().ContainsWorldPoint(canvasPoint); }

}  // namespace engine::ui
