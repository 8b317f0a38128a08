/*
 * Keeps the scene object's active state and the console's visibility in step, through OnEnable one
 * way and Update the other.
 */
#include "game/online/InGameDebugConsole.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DebugConsole.h"

namespace pofo {

engine::GameObject& InGameDebugConsole::Create(engine::GameObject& parent) {
    engine::GameObject& object = engine::GameObject::Create("DebugConsole", &parent.transform());
    // Set before the component is added, because adding it to an active object could run OnEnable
    // and open a closed console.
    object.SetActive(engine::DebugConsole::visible());
    object.AddComponent<InGameDebugConsole>();
    return object;
}

void InGameDebugConsole::OnEnable() { engine::DebugConsole::SetVisible(true); }

void InGameDebugConsole::Update() {
    if (!engine::DebugConsole::visible()) gameObject().SetActive(false);
}

}  // namespace pofo
