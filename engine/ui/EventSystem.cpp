/*
 * Turns each frame's input events into handler calls on interface objects. Process feeds them to
 * HandlePointer, which updates the pointer's PointerEventData, raycasts for the topmost graphic,
 * and runs enter/exit followed by Press or Drag, or Release when the pointer lifts. The record
 * carries the press and drag targets from one event to the next, so a pointer's events have to
 * arrive in order. Targets are read again after handler calls, since a handler may change or
 * destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

constexpr double kDoubleClickSeconds = 0.3;

struct State {
    bool installed = false;
    bool enabled = true;
    float dragThreshold = 10.f;
    // HandlePointer keeps a reference to an entry while handlers run; std::map leaves it valid
    // when other pointers are added or erased.
    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
};

State& S() {
    static State s;
    return s;
}

// Pointer 0 keeps its entry after a normal release, so its position and hover live on; other
// pointers are forgotten.
bool IsMouse(int id) { return id == 0; }

// Exit for what the pointer left, enter for what it came into, as the leaf changes.
void HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
    // Example: moving from A to its sibling B under panel P gives old {A, P} and chain {B, P}, so
    // A exits, B enters and P hears nothing. The lists hold Refs because a handler may destroy
    // objects still waiting for their turn.
    std::vector<Ref<GameObject>> chain;
    for (GameObject* g = newEnter; g; g = g->parentObject()) chain.emplace_back(g);
    auto contains = [](const std::vector<Ref<GameObject>>& list, GameObject* g) {
        return std::any_of(list.begin(), list.end(), [g](const Ref<GameObject>& r) { return r.get() == g; });
    };
    auto old = data.hovered;
    for (auto& r : old)
        if (GameObject* g = r.get(); g && !contains(chain, g))
            ExecuteEvent<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = newEnter;
    data.hovered = chain;
    // Enter runs from the outermost object in, the way a finger crosses borders.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* g = it->get(); g && !contains(old, g))
            ExecuteEvent<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void Press(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;

    // A press where nothing takes selection gives null and so clears the current one.
    GameObject* selectable = GetEventHandler<ISelectHandler>(hit);
    if (selectable != S().selected.get()) EventSystem::SetSelected(selectable);

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // An object with a down handler takes the press even when the click handler sits further up;
    // Release then finds two different objects and sends no click.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);

    double now = Time::unscaledTime();
    if (pressed && pressed == data.pointerPress.get() && now - data.clickTime < kDoubleClickSeconds) data.clickCount++;
    else data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    // Looked up apart from the press target, so a button can hold the press while a scroll view
    // above it waits for the drag.
    data.pointerDrag = GetEventHandler<IDragHandler>(hit);
    // Runs before any movement, so a handler can clear useDragThreshold here and have the first
    // move begin the drag.
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteEvent<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void Drag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        Vec2 moved = data.position - data.pressPosition;
        // At the default threshold of 10, a move by (6, 8) has length 10 and starts the drag,
        // while (6, 7) does not.
        if (data.useDragThreshold && moved.Length() < S().dragThreshold) return;
        ExecuteEvent<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // Read again, since the handlers above may have changed or destroyed the drag target.
    if (GameObject* d = data.pointerDrag.get())
        ExecuteEvent<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(data); });
}

void Release(PointerEventData& data, GameObject* hit, bool click) {
    if (GameObject* press = data.pointerPress.get()) {
        ExecuteEvent<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
        // pointerPress is compared again because OnPointerUp gets the same data and may have
        // changed it, or destroyed the object.
        if (click && data.eligibleForClick && press == clickHandler && data.pointerPress.get() == press)
            ExecuteEvent<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteEvent<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
}

}  // namespace

void EventSystem::Install() {
    if (S().installed) return;
    S().installed = true;
    World::onUpdate().AddListener([] { Process(); });
}

void EventSystem::SetEnabled(bool on) { S().enabled = on; }
bool EventSystem::enabled() { return S().enabled; }
float EventSystem::dragThreshold() { return S().dragThreshold; }
void EventSystem::SetDragThreshold(float pixels) { S().dragThreshold = std::max(0.f, pixels); }

std::vector<RaycastHit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastHit> hits;
    auto canvases = Canvas::SortedCanvases();
    std::vector<UiDrawItem> items;
    // Both walks run backwards, since canvases and their items are listed bottom first; that makes
    // the first hit the topmost.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        Vec2 p = canvas.ScreenToCanvas(screen);
        items.clear();
        CollectUiDrawItems(canvas, items);
        for (auto item = items.rbegin(); item != items.rend(); ++item) {
            Graphic* g = item->graphic;
            if (!g->raycastTarget) continue;
            if (item->clip && !item->clip->Contains(p)) continue;
            if (!CanvasGroup::BlocksRaycastsAt(g->gameObject())) continue;
            if (!g->Raycast(p)) continue;
            hits.push_back({&g->gameObject(), g, &canvas});
        }
    }
    return hits;
}

RaycastHit EventSystem::Raycast(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? RaycastHit{} : hits.front();
}

void EventSystem::HandlePointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    if (e.kind == K::Wheel) {
        auto it = S().pointers.find(0);
        Vec2 at = it != S().pointers.end() ? it->second.position : Vec2{};
        // Wheel events carry the scroll amount in position, so the place comes from pointer 0, or
        // (0, 0) before it has an entry. A separate record leaves that pointer's press and drag
        // state alone.
        PointerEventData data;
        data.position = at;
        data.scrollDelta = e.position;
        GameObject* hit = Raycast(at).object;
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
        return;
    }
    if (e.kind != K::PointerDown && e.kind != K::PointerMove && e.kind != K::PointerUp &&
        e.kind != K::PointerCancel && e.kind != K::Hover)
        return;

    PointerEventData& data = S().pointers[e.pointerId];
    data.pointerId = e.pointerId;
    if (e.kind != K::PointerCancel) {
        data.delta = e.position - data.position;
        data.position = e.position;
    }
    GameObject* hit = e.kind == K::PointerCancel ? nullptr : Raycast(data.position).object;
    data.pointerCurrentRaycast = hit;

    switch (e.kind) {
        case K::PointerDown:
            HandleEnterExit(data, hit);
            Press(data, hit);
            break;
        case K::PointerMove:
            HandleEnterExit(data, hit);
            Drag(data);
            break;
        case K::Hover:
            if (!data.pointerPress && !data.pointerDrag) HandleEnterExit(data, hit);
            break;
        case K::PointerUp:
        case K::PointerCancel:
            // A cancel still sends up and end-drag, so handlers can drop their pressed state, but
            // no click.
            Release(data, hit, e.kind == K::PointerUp);
            if (!IsMouse(e.pointerId) || e.kind == K::PointerCancel) {
                HandleEnterExit(data, nullptr);
                S().pointers.erase(e.pointerId);
            }
            break;
        default: break;
    }
}

void EventSystem::Process() {
    // Events of frames spent disabled are skipped, not queued; direct HandlePointer calls do not
    // check this flag.
    if (!S().enabled) return;
    for (const InputEvent& e : Input::frameEvents()) HandlePointer(e);
}

GameObject* EventSystem::currentSelected() { return S().selected.get(); }

void EventSystem::SetSelected(GameObject* object) {
    if (S().selected.get() == object) return;
    GameObject* old = S().selected.get();
    // Stored before the callbacks, so OnDeselect already sees the new selection. If it selects
    // something else, the check below skips the outdated OnSelect.
    S().selected = object;
    if (old) ExecuteEvent<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    if (object && S().selected.get() == object)
        ExecuteEvent<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = S().pointers.find(pointerId);
    if (it == S().pointers.end()) return false;
    return Raycast(it->second.position).object != nullptr;
}

std::vector<int> EventSystem::pressedPointers() {
    std::vector<int> ids;
    for (auto& [id, data] : S().pointers)
        if (data.pointerPress || data.pointerDrag) ids.push_back(id);
    return ids;
}

void EventSystem::Reset() {
    // Keeps the listener flag, or the next canvas enabled would register Process again. The drag
    // threshold and enabled state return to their defaults.
    bool installed = S().installed;
    S() = State{};
    S().installed = installed;
}

}  // namespace engine::ui
