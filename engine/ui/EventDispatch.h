#pragma once
// Finding and calling event handlers on objects, shared by the event system and widgets that
// forward events (a scroll view passing a drag on to its parent).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

// Calls `fn(handler)` on every enabled component of `object` implementing H; true if any.
template <class H, class Fn>
bool ExecuteEvent(GameObject* object, Fn&& fn) {
    if (!object) return false;
    Ref<GameObject> alive(object);
    bool any = false;
    // Components may be added by a handler; index access keeps the walk valid.
    for (std::size_t i = 0; alive && i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        auto* h = dynamic_cast<H*>(c);
        if (!h || !c->isActiveAndEnabled()) continue;
        any = true;
        fn(*h);
    }
    return any;
}

template <class H>
bool HasHandler(const GameObject& object) {
    for (auto& c : object.components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from `object` upwards with an H handler, or null.
template <class H>
GameObject* GetEventHandler(GameObject* object) {
    for (GameObject* g = object; g; g = g->parentObject())
        if (HasHandler<H>(*g)) return g;
    return nullptr;
}

// Calls the nearest H handlers from `object` upwards; returns the object that took it.
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = GetEventHandler<H>(object);
    if (target) ExecuteEvent<H>(target, fn);
    return target;
}

}  // namespace engine::ui
