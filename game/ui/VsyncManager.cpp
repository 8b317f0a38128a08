/*
 * Keeps one manager that sets the frame-rate target when it wakes and again after each scene load.
 * Awake subscribes to the load event, and OnDestroy uses the id kept in listener_ to unsubscribe,
 * with 0 meaning no subscription.
 */
#include "game/ui/VsyncManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/FrameRate.h"

namespace pofo {

void VsyncManager::Apply() const { engine::FrameRate::SetTarget(vsyncOn ? 60 : -1); }

void VsyncManager::Awake() {
    // A duplicate returns before subscribing, so its listener_ stays 0 and OnDestroy has nothing
    // to remove.
    if (VsyncManager* live = Instance(); live && live != this) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    if (!gameObject().parentObject()) engine::GameObject::DontDestroyOnLoad(&gameObject());
    Apply();
    // A Ref, because a killed launch tears objects down without OnDestroy.
    listener_ = engine::SceneManager::sceneLoaded().AddListener([self = engine::Ref<VsyncManager>(this)](engine::Scene&) {
        if (self) self->Apply();
    });
}

void VsyncManager::OnDestroy() {
    if (listener_) engine::SceneManager::sceneLoaded().RemoveListener(listener_);
    listener_ = 0;
}

}  // namespace pofo
