#pragma once
// A handle the player drags onto a target area (food to the mouth, tools to the pet): it
// follows the finger, reports when it is over the target rectangle and glides back to its
// resting place when let go. One static switch turns every handle off (while Pofo talks).
//
// Layout: the handle is anchored at the bottom centre of a canvas-sized parent, so that its
// anchored position is the finger's canvas point less half the canvas width; the two target
// markers are anchored at the centre of the canvas.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace pofo {

class SoundSource;

class DragObject : public engine::Component,
                   public engine::ui::IBeginDragHandler,
                   public engine::ui::IDragHandler,
                   public engine::ui::IEndDragHandler {
public:
    // Scene data.
    engine::ui::Canvas* canvas = nullptr;  // the nearest canvas above when unset
    engine::Vec2 ogPos;                    // resting anchored position
    engine::ui::CanvasGroup* canvasGroup = nullptr;
    bool needsToBeDragged = true;
    engine::ui::RectTransform* downLeft = nullptr;
    engine::ui::RectTransform* upRight = nullptr;
    float speed = 10.f;
    SoundSource* sound = nullptr;

    engine::Vec2 desiredPos;
    bool isDragged = false;

    engine::Event<> onInside, onOutside, onDragBegin, onDragEnd, whenDisabled;

    // While false every handle ignores touches. Destroying any handle sets it again.
    static inline bool allDragObjectsEnabled = true;
    static void EnableAll(bool enabled) { allDragObjectsEnabled = enabled; }

    bool IsInside();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

private:
    engine::ui::RectTransform& rect();
    engine::Vec2 CanvasSize();
    engine::Vec2 ViewportToCanvas(engine::Vec2 viewport);
    engine::Vec2 CanvasToViewport(engine::Vec2 canvasPoint);
    void InsideCheck();
    void EndDrag();
    void PlaySound();
};

}  // namespace pofo
