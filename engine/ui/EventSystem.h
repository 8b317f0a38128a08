#pragma once
// Delivers pointer events to the interface. Each frame (after Update) it reads the input
// events of the frame and, per pointer, finds the topmost graphic under it that takes
// touches — canvases by sorting order, then later siblings over earlier ones, skipping
// graphics below a canvas group that does not block raycasts — and sends enter/exit,
// down/up/click and begin-drag/drag/end-drag to the handlers above it (EventHandlers.h).
//
// Rules: a click needs the press and the release on the same handler and no drag by another
// handler in between; a drag starts once the pointer has moved dragThreshold pixels from the
// press (at once for handlers that ask); a drag taken by another object than the pressed one
// (a scroll view under a button) releases the press without a click.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

class EventSystem {
public:
    // Hooks the per-frame processing into the world (done by the first canvas).
    static void Install();
    // Off: input events are ignored (a modal platform overlay has them).
    static void SetEnabled(bool on);
    static bool enabled();

    // Screen pixels a pointer must travel before a drag begins.
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    // Every graphic under a screen point that takes touches, topmost first.
    static std::vector<RaycastHit> RaycastAll(Vec2 screen);
    static RaycastHit Raycast(Vec2 screen);

    // Handles one pointer event now; the frame processing and the automation taps go here.
    static void HandlePointer(const InputEvent& event);

    static GameObject* currentSelected();
    static void SetSelected(GameObject* object);

    // Whether the pointer (0: mouse / first finger) is over something that takes touches.
    static bool IsPointerOverGameObject(int pointerId = 0);
    // The pointer ids pressed right now.
    static std::vector<int> pressedPointers();

    // Forgets pointers and selection (tests, restarts).
    static void Reset();

    // The frame processing itself.
    static void Process();
};

}  // namespace engine::ui
