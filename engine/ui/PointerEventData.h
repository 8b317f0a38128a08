#pragma once
// What the event system knows about one pointer (a finger, or the mouse) while it presses,
// drags and moves; handed to every pointer handler.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, origin bottom left, y up
    Vec2 delta;          // since the last event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;    // wheel steps (scroll events only)
    int clickCount = 0;
    double clickTime = 0;  // unscaled time of the last press

    Ref<GameObject> pointerCurrentRaycast;  // the topmost object under the pointer
    Ref<GameObject> pointerEnter;           // the object it is over, as enter/exit saw it
    Ref<GameObject> pointerPress;           // the handler that took the press
    Ref<GameObject> rawPointerPress;        // the object actually pressed
    Ref<GameObject> pointerDrag;            // the drag handler, from the press on
    std::vector<Ref<GameObject>> hovered;   // every object the pointer is inside, leaf first

    bool eligibleForClick = false;
    bool dragging = false;
    // Sliders clear this in OnInitializePotentialDrag so that dragging starts at once.
    bool useDragThreshold = true;

    // The pointer in `rect`'s local space (relative to its pivot, canvas units).
    Vec2 LocalPosition(RectTransform& rect) const;
    // The pointer in canvas units of the canvas `rect` lies on.
    Vec2 CanvasPosition(RectTransform& rect) const;
};

}  // namespace engine::ui
