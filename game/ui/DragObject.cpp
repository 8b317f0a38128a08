#include "game/ui/DragObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/AudioExtensions.h"
#include "game/ui/SoundSource.h"

namespace pofo {

using engine::Vec2;

engine::ui::RectTransform& DragObject::rect() { return *engine::ui::RectTransform::Of(gameObject()); }

Vec2 DragObject::CanvasSize() {
    if (!canvas) canvas = gameObject().GetComponentInParent<engine::ui::Canvas>();
    return canvas ? canvas->rootCanvas().size() : engine::CanvasScaling::kPortrait;
}

// Canvas points here are measured from the canvas centre.
Vec2 DragObject::ViewportToCanvas(Vec2 v) {
    Vec2 size = CanvasSize();
    return {(v.x - 0.5f) * size.x, (v.y - 0.5f) * size.y};
}

Vec2 DragObject::CanvasToViewport(Vec2 p) {
    Vec2 size = CanvasSize();
    return {p.x / size.x + 0.5f, p.y / size.y + 0.5f};
}

void DragObject::Start() {
    desiredPos = ogPos;
    onOutside.Invoke();
}

void DragObject::Update() {
    if (canvasGroup) canvasGroup->blocksRaycasts = allDragObjectsEnabled;
    // A talk that starts mid-drag lets the handle go.
    if (!allDragObjectsEnabled && isDragged) EndDrag();
    engine::ui::RectTransform& r = rect();
    float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * speed * (isDragged ? 10.f : 1.f));
    Vec2 at = r.anchoredPosition();
    r.SetAnchoredPosition(at + (desiredPos - at) * t);
    if (!needsToBeDragged && isDragged) InsideCheck();
}

void DragObject::OnBeginDrag(engine::ui::PointerEventData&) {
    if (!allDragObjectsEnabled) return;
    isDragged = true;
    onDragBegin.Invoke();
    if (!needsToBeDragged) PlaySound();
}

void DragObject::OnDrag(engine::ui::PointerEventData& e) {
    if (!allDragObjectsEnabled || !isDragged) return;
    Vec2 screen = engine::Screen::size();
    desiredPos = ViewportToCanvas({e.position.x / screen.x, e.position.y / screen.y + 0.5f});
    if (needsToBeDragged) InsideCheck();
}

void DragObject::OnEndDrag(engine::ui::PointerEventData&) {
    if (isDragged) EndDrag();
}

void DragObject::EndDrag() {
    isDragged = false;
    desiredPos = ogPos;
    if (sound && sound->loop && sound->IsPlaying()) sound->Stop();
    onOutside.Invoke();
    onDragEnd.Invoke();
}

bool DragObject::IsInside() {
    if (!downLeft || !upRight) return false;
    Vec2 at = rect().anchoredPosition();
    Vec2 viewport = CanvasToViewport(at);
    float x = at.x;
    float y = ViewportToCanvas({viewport.x, viewport.y - 0.5f}).y;
    Vec2 lo = downLeft->anchoredPosition(), hi = upRight->anchoredPosition();
    return lo.x <= x && x <= hi.x && lo.y <= y && y <= hi.y;
}

void DragObject::InsideCheck() {
    if (IsInside()) {
        if (needsToBeDragged && sound && !sound->IsPlaying()) PlaySound();
        onInside.Invoke();
    } else {
        if (needsToBeDragged && sound && sound->loop && sound->IsPlaying()) sound->Stop();
        onOutside.Invoke();
    }
}

void DragObject::PlaySound() {
    if (!sound) return;
    sound->SetPitch(AudioExtensions::RandomPitch());
    sound->Play();
}

void DragObject::OnDisable() {
    isDragged = false;
    desiredPos = ogPos;
    if (auto* r = engine::ui::RectTransform::Of(gameObject())) r->SetAnchoredPosition(ogPos);
    if (sound) sound->Stop();
    onOutside.Invoke();
    onDragEnd.Invoke();
    whenDisabled.Invoke();
}

void DragObject::OnDestroy() { allDragObjectsEnabled = true; }

}  // namespace pofo
